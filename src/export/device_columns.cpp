#include "export/device_columns.h"

#include "export/export_error.h"
#include "export/number_text.h"
#include "logfile/sampletime.h"

#include <QList>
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

// Steps a-g of the split: sample time, then the channel values.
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
  // The value as its value text reads back.
  double Rounded(double value, int lineNumber, int channel) const {
    if (!std::isfinite(value))
      throw ExportError(QStringLiteral("%1: значение канала %2 после пересчёта не является конечным числом")
                            .arg(LinePlace(path_, lineNumber)).arg(channel));
    return *ParseNumberText(ValueText(value), QLatin1Char('.'));
  }

private:
  const QString& path_;
  QChar separator_;
};

QStringList ValueTexts(const QList<double>& values) {
  QStringList texts;
  texts.reserve(values.size());
  for (double v : values) texts << ValueText(v);
  return texts;
}

}  // namespace

QString SampleTimeText(double dayCount, const ExportLocale& locale) {
  static const QDate kDayZero(1899, 12, 30);
  qint64 days = qint64(std::floor(dayCount));
  int seconds = int(std::lround((dayCount - double(days)) * 86400));
  if (seconds == 86400) ++days, seconds = 0;
  const QString date = locale.locale.toString(kDayZero.addDays(days), locale.shortDateFormat);
  if (seconds == 0) return date;
  return date + QLatin1Char(' ') + locale.locale.toString(QTime(0, 0).addSecs(seconds), locale.longTimeFormat);
}

DeviceColumns BuildDeviceColumns(const QString& path, const ExportFileContent& file, const VisualisedRange& range,
                                 const DeviceChannelSettings& settings, const ExportLocale& locale) {
  QList<KeptLine> kept;
  for (const ExportDataLine& line : file.dataLines) {
    KeptLine split = SplitDataLine(path, line, file.channel1Present);
    if (range.Contains(split.time)) kept.append(split);
  }

  DeviceColumns columns;
  columns.dateTexts.reserve(kept.size());
  for (const KeptLine& line : kept) columns.dateTexts << SampleTimeText(line.time, locale);

  const ValueConverter convert(path, locale.decimalSeparator);

  if (file.channel1Present && settings.channel1On) {
    const double a = convert.Coefficient(settings.a, "Коэффициент a");
    const double b = convert.Coefficient(settings.b, "Коэффициент b");
    QList<double> values;
    values.reserve(kept.size());
    for (const KeptLine& line : kept)
      values << convert.Rounded(a * convert.Logged(line.channel1, line.lineNumber, 1) + b, line.lineNumber, 1);
    columns.channel1Texts = ValueTexts(values);
  }

  if (file.channel2Present && settings.channel2On) {
    const double c = convert.Coefficient(settings.c, "Коэффициент c");
    const double d = convert.Coefficient(settings.d, "Коэффициент d");
    const double k = convert.Coefficient(settings.smoothing, "Коэффициент сглаживания");
    QList<double> values;
    values.reserve(kept.size());
    for (const KeptLine& line : kept) {
      if (line.channel2.isNull())
        throw ExportError(QStringLiteral("%1: нет значения канала 2").arg(LinePlace(path, line.lineNumber)));
      values << convert.Rounded(c * convert.Logged(line.channel2, line.lineNumber, 2) + d, line.lineNumber, 2);
    }

    if (settings.relative && !values.isEmpty()) {
      double maximum = values.front();
      for (double v : values)
        if (v > maximum) maximum = v;
      if (maximum != 0)
        for (qsizetype i = 0; i < values.size(); ++i)
          values[i] = convert.Rounded(values[i] / maximum * 100, kept[i].lineNumber, 2);
    }

    for (qsizetype i = 1; i < values.size(); ++i)
      values[i] = convert.Rounded(k * values[i] + (1 - k) * values[i - 1], kept[i].lineNumber, 2);
    columns.channel2Texts = ValueTexts(values);
  }
  return columns;
}
