#include "chart/number_format.h"

#include <QDate>
#include <QTime>
#include <cmath>

namespace chart {

namespace {

// The code's sections without quoted texts, escapes and [..] parts: only
// what decides whether it is a date-time format.
QString Bare(const QString& code) {
  QString bare;
  for (qsizetype i = 0; i < code.size(); ++i) {
    const QChar c = code[i];
    if (c == QLatin1Char('"')) {
      while (++i < code.size() && code[i] != QLatin1Char('"')) {
      }
    } else if (c == QLatin1Char('\\')) {
      ++i;
    } else if (c == QLatin1Char('[')) {
      while (++i < code.size() && code[i] != QLatin1Char(']')) {
      }
    } else {
      bare += c.toLower();
    }
  }
  return bare;
}

QString TwoDigits(int v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); }

// A run of one letter in the code, e.g. "yyyy" or "m".
struct Token {
  QChar letter;
  int length;
};

}  // namespace

NumberFormat::NumberFormat(const QString& code, QChar decimalPoint) : code_(code), decimalPoint_(decimalPoint) {
  const QString bare = Bare(code);
  dateTime_ = bare.contains(QLatin1Char('d')) || bare.contains(QLatin1Char('y')) || bare.contains(QLatin1Char('h')) ||
              bare.contains(QLatin1Char('s'));
}

QString NumberFormat::Text(double value) const {
  if (!std::isfinite(value)) return QString();
  // Day counts before 1 January of year 1 or after 31 December 9999 are no
  // dates: shown as numbers.
  if (!dateTime_ || value < -693593 || value >= 2958466) {
    QString text = QString::number(value, 'g', 10).toUpper();
    text.replace(QLatin1Char('.'), decimalPoint_);
    return text;
  }
  // Rounded to the second, as the sheet shows it.
  double days = std::floor(value);
  qint64 seconds = qint64(std::llround((value - days) * 86400));
  if (seconds >= 86400) days += 1, seconds -= 86400;
  const QDate date = QDate(1899, 12, 30).addDays(qint64(days));
  const QTime time = QTime(0, 0).addSecs(int(seconds));

  // Tokens first, so that "mm" can be told minutes or months by its neighbours.
  std::vector<Token> tokens;
  std::vector<QString> literals;  // the literal text before each token, and one after the last
  QString literal;
  const QString& c = code_;
  for (qsizetype i = 0; i < c.size(); ++i) {
    const QChar ch = c[i].toLower();
    if (c[i] == QLatin1Char('"')) {
      while (++i < c.size() && c[i] != QLatin1Char('"')) literal += c[i];
    } else if (c[i] == QLatin1Char('\\')) {
      if (++i < c.size()) literal += c[i];
    } else if (c[i] == QLatin1Char('[')) {
      while (++i < c.size() && c[i] != QLatin1Char(']')) {
      }
    } else if (ch == QLatin1Char('d') || ch == QLatin1Char('m') || ch == QLatin1Char('y') || ch == QLatin1Char('h') ||
               ch == QLatin1Char('s')) {
      int n = 1;
      while (i + 1 < c.size() && c[i + 1].toLower() == ch) ++n, ++i;
      literals.push_back(literal);
      literal.clear();
      tokens.push_back({ch, n});
    } else if (c[i] == QLatin1Char(';')) {
      break;  // only the first section
    } else {
      literal += c[i];
    }
  }
  literals.push_back(literal);

  QString text;
  for (std::size_t t = 0; t < tokens.size(); ++t) {
    text += literals[t];
    const Token& k = tokens[t];
    switch (k.letter.unicode()) {
      case 'd':
        text += k.length >= 2 ? TwoDigits(date.day()) : QString::number(date.day());
        break;
      case 'y':
        text += k.length >= 3 ? QString::number(date.year()) : TwoDigits(date.year() % 100);
        break;
      case 'h':
        text += k.length >= 2 ? TwoDigits(time.hour()) : QString::number(time.hour());
        break;
      case 's':
        text += k.length >= 2 ? TwoDigits(time.second()) : QString::number(time.second());
        break;
      case 'm': {
        const bool minutes = (t > 0 && tokens[t - 1].letter == QLatin1Char('h')) ||
                             (t + 1 < tokens.size() && tokens[t + 1].letter == QLatin1Char('s'));
        const int v = minutes ? time.minute() : date.month();
        text += k.length >= 2 ? TwoDigits(v) : QString::number(v);
        break;
      }
    }
  }
  text += literals.back();
  return text;
}

}  // namespace chart
