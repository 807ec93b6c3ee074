#include "export/device_columns.h"

#include "export/export_error.h"
#include "export/number_text.h"
#include "logfile/sampletime.h"

#include <QHash>
#include <QList>
#include <QStringBuilder>
#include <QTime>
#include <cmath>

namespace {

const QString kSeparator = QStringLiteral(" - ");

struct KeptLine {
  int lineNumber;
  double time;
  QStringView channel1;  // empty when the file has no channel 1
  QStringView channel2;  // null when the line has no channel-2 value
};

QStringView Trimmed(QStringView text) {
  qsizetype begin = 0, end = text.size();
  while (begin < end && text[begin].unicode() <= ' ') ++begin;
  while (end > begin && text[end - 1].unicode() <= ' ') --end;
  return text.mid(begin, end - begin);
}

bool IsDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

QString LinePlace(const QString& path, int lineNumber) {
  return QStringLiteral("Файл %1, строка %2").arg(path).arg(lineNumber);
}

// A data line: its sample time before the first " - ", then the channel values
// after it, channel 1 first; the channel-2 value is the first number after
// channel 1.
KeptLine SplitDataLine(const QString& path, const ExportDataLine& line, bool channel1Present) {
  const QStringView text(line.text);
  const qsizetype separator = text.indexOf(kSeparator);
  const QStringView timeText = Trimmed(separator < 0 ? text : text.left(separator));
  const auto time = TryParseSampleTime(timeText);
  if (!time) throw ExportError(NotADateTimeMessage(path, line.lineNumber, timeText));

  KeptLine kept{line.lineNumber, *time, {}, {}};
  const QStringView values = separator < 0 ? QStringView() : Trimmed(text.mid(separator + 2));
  QStringView rest = values;
  if (channel1Present) {
    const qsizetype blank = values.indexOf(QLatin1Char(' '));
    kept.channel1 = blank < 0 ? QStringView(u"") : Trimmed(values.left(blank + 1));
    rest = blank < 0 ? QStringView() : values.mid(blank);
  }
  while (!rest.isEmpty() && !IsDigit(rest[0]) && !(rest[0] == QLatin1Char('-') && rest.size() > 1 && IsDigit(rest[1])))
    rest = rest.mid(1);
  if (!rest.isEmpty()) {
    const qsizetype blank = rest.indexOf(QLatin1Char(' '));
    kept.channel2 = blank < 0 ? QStringView(u"") : Trimmed(rest.left(blank));
  }
  return kept;
}

class ValueConverter {
public:
  ValueConverter(const QString& path, QChar decimalSeparator) : path_(path), separator_(decimalSeparator) {}

  double Coefficient(const QString& text, const char* field) const {
    const auto value = ParseNumberText(text, separator_);
    if (!value)
      throw ExportError(QStringLiteral("Файл %1: поле \"%2\" (\"%3\") не является числом")
                            .arg(path_, QString::fromUtf8(field), text));
    return *value;
  }
  double Logged(QStringView text, int lineNumber, int channel) const {
    const auto value = ParseNumberText(text, separator_);
    if (!value)
      throw ExportError(QStringLiteral("%1: значение канала %2 \"%3\" не является числом")
                            .arg(LinePlace(path_, lineNumber)).arg(channel).arg(text.toString()));
    return *value;
  }
  // The value as its value text; nothing else may be written.
  QString Text(double value, int lineNumber, int channel) const {
    if (!std::isfinite(value))
      throw ExportError(QStringLiteral("%1: значение канала %2 после пересчёта не является конечным числом")
                            .arg(LinePlace(path_, lineNumber)).arg(channel));
    return ValueText(value);
  }

private:
  const QString& path_;
  QChar separator_;
};

// A column of computed values: each kept as its value text and as the number
// that text reads back as, which the next stage computes with.
class RoundedColumn {
public:
  // `numbersNeeded`: whether a later stage computes with the values.
  RoundedColumn(const ValueConverter& convert, const QList<KeptLine>& lines, bool numbersNeeded)
      : convert_(convert), lines_(lines), numbersNeeded_(numbersNeeded) {
    values_.resize(lines.size());
    texts_.resize(lines.size());
  }
  void Set(qsizetype i, double value) {
    texts_[i] = convert_.Text(value, lines_[i].lineNumber, 2);
    if (numbersNeeded_) values_[i] = *ParseNumberText(texts_[i], QLatin1Char('.'));
  }
  double Value(qsizetype i) const { return values_[i]; }
  const QList<double>& Values() const { return values_; }
  qsizetype Size() const { return values_.size(); }
  QStringList Texts() && { return std::move(texts_); }

private:
  const ValueConverter& convert_;
  const QList<KeptLine>& lines_;
  bool numbersNeeded_;
  QList<double> values_;
  QStringList texts_;
};

// Sample-time texts as handed to the workbook: the locale's short date, a
// blank and its long time; exactly midnight gives the date alone. A file has
// few distinct days and times of day, so each is formatted once.
class SampleTimeTexts {
public:
  explicit SampleTimeTexts(const ExportLocale& locale) : locale_(locale) {}
  QString Text(double dayCount) {
    static const QDate kDayZero(1899, 12, 30);
    qint64 days = qint64(std::floor(dayCount));
    int seconds = int(std::lround((dayCount - double(days)) * 86400));
    if (seconds == 86400) ++days, seconds = 0;
    auto date = dates_.find(days);
    if (date == dates_.end())
      date = dates_.insert(days, locale_.locale.toString(kDayZero.addDays(days), locale_.shortDateFormat));
    if (seconds == 0) return *date;
    auto time = times_.find(seconds);
    if (time == times_.end())
      time = times_.insert(seconds, locale_.locale.toString(QTime(0, 0).addSecs(seconds), locale_.longTimeFormat));
    return *date % QLatin1Char(' ') % *time;
  }

private:
  const ExportLocale& locale_;
  QHash<qint64, QString> dates_;
  QHash<int, QString> times_;
};

}  // namespace

DeviceColumns BuildDeviceColumns(const QString& path, const ExportFileContent& file, const VisualisedRange& range,
                                 const DeviceChannelSettings& settings, const ExportLocale& locale) {
  QList<KeptLine> kept;
  kept.reserve(file.dataLines.size());
  DeviceColumns columns;
  for (qsizetype i = 0; i < file.dataLines.size(); ++i) {
    KeptLine split = SplitDataLine(path, file.dataLines[i], file.channel1Present);
    if (!range.Contains(split.time)) continue;
    kept.append(split);
    if (settings.keepNumbers) {
      columns.times.append(split.time);
      columns.dataLineIndices.append(int(i));
    }
  }

  columns.dateTexts.reserve(kept.size());
  SampleTimeTexts times(locale);
  for (const KeptLine& line : kept) columns.dateTexts << times.Text(line.time);

  const ValueConverter convert(path, locale.decimalSeparator);

  if (file.channel1Present && settings.channel1On) {
    const double a = convert.Coefficient(settings.a, "Коэффициент a");
    const double b = convert.Coefficient(settings.b, "Коэффициент b");
    columns.channel1Texts.reserve(kept.size());
    for (const KeptLine& line : kept)
      columns.channel1Texts << convert.Text(a * convert.Logged(line.channel1, line.lineNumber, 1) + b, line.lineNumber, 1);
    if (settings.keepNumbers)
      for (const QString& text : std::as_const(columns.channel1Texts))
        columns.channel1Values.append(*ParseNumberText(text, QLatin1Char('.')));
  }

  if (file.channel2Present && settings.channel2On) {
    const double c = convert.Coefficient(settings.c, "Коэффициент c");
    const double d = convert.Coefficient(settings.d, "Коэффициент d");
    const double k = convert.Coefficient(settings.smoothing, "Коэффициент сглаживания");
    RoundedColumn values(convert, kept, settings.relative || k != 1 || settings.keepNumbers);
    for (qsizetype i = 0; i < kept.size(); ++i) {
      const KeptLine& line = kept[i];
      if (line.channel2.isNull())
        throw ExportError(QStringLiteral("%1: нет значения канала 2").arg(LinePlace(path, line.lineNumber)));
      values.Set(i, c * convert.Logged(line.channel2, line.lineNumber, 2) + d);
    }

    if (settings.relative && values.Size() > 0) {
      double maximum = values.Value(0);
      for (qsizetype i = 1; i < values.Size(); ++i)
        if (values.Value(i) > maximum) maximum = values.Value(i);
      if (maximum != 0)  // a zero maximum leaves the values as they are
        for (qsizetype i = 0; i < values.Size(); ++i) values.Set(i, values.Value(i) / maximum * 100);
    }

    if (k != 1)  // k = 1 gives every value back unchanged
      for (qsizetype i = 1; i < values.Size(); ++i) values.Set(i, k * values.Value(i) + (1 - k) * values.Value(i - 1));
    if (settings.keepNumbers) columns.channel2Values = values.Values();
    columns.channel2Texts = std::move(values).Texts();
  }
  return columns;
}
