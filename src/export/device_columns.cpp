/*
 * Turns one device's log data lines into numeric export columns. The constructor parses the
 * coefficients once and keeps a fault message instead of throwing. Read passes each line to
 * TakeLine, which keeps lines in range, converts and rounds each channel's value, and stops
 * filling a channel at its first fault. Finish raises the first recorded fault, then scales and
 * smooths channel 2 in place. A bad time or too many samples throws at once, while value faults
 * wait for Finish.
 */
#include "export/device_columns.h"

#include "export/export_error.h"
#include "export/number_text.h"
#include "logfile/data_line.h"
#include "logfile/logfile_lines.h"
#include "logfile/sample_time.h"

#include <cmath>
#include <cstring>

namespace export_ {

namespace {

QString LinePlace(const QString& path, long lineNumber) {
  return QStringLiteral("Файл %1, строка %2").arg(path).arg(lineNumber);
}

bool BeyondAscii(std::string_view bytes) {
  for (char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

}  // namespace

DeviceColumnsBuilder::DeviceColumnsBuilder(const QString& path, const ExportFileHeader& header,
                                           const VisualisedRange& range, const DeviceChannelSettings& settings,
                                           const ExportLocale& locale)
    : path_(path),
      header_(header),
      range_(range),
      settings_(settings),
      decimalSeparator_(locale.decimalSeparator),
      channel1_(header.channel1Present && settings.channel1On),
      channel2_(header.channel2Present && settings.channel2On) {
  // A channel that is not read never parses its coefficients, so bad text there raises nothing.
  if (channel1_) {
    a_ = ReadCoefficient(settings.a, "Коэффициент a");
    b_ = ReadCoefficient(settings.b, "Коэффициент b");
  }
  if (channel2_) {
    c_ = ReadCoefficient(settings.c, "Коэффициент c");
    d_ = ReadCoefficient(settings.d, "Коэффициент d");
    k_ = ReadCoefficient(settings.smoothing, "Коэффициент сглаживания");
    // Line numbers are kept only when Finish recomputes channel 2 (relative, or k other than 1),
    // for its fault messages.
    lineNumbersNeeded_ = settings.relative || k_.value != 1;
  }
}

DeviceColumnsBuilder::Coefficient DeviceColumnsBuilder::ReadCoefficient(const QString& text, const char* field) const {
  const auto value = ParseNumberText(text, decimalSeparator_);
  // The fault is kept, not thrown, so Finish raises faults in channel order whatever line they
  // came from.
  if (value) return {*value, {}};
  return {
      0, QStringLiteral("Файл %1: поле \"%2\" (\"%3\") не является числом").arg(path_, QString::fromUtf8(field), text)};
}

std::optional<double> DeviceColumnsBuilder::Logged(logfile::LogFileLines& lines, std::string_view bytes, int channel,
                                                   QString& fault) const {
  // The raw bytes are parsed first; the line is decoded only when they fail.
  if (const auto value = ParseNumberBytes(bytes, decimalSeparator_)) return value;
  QString shown = QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
  // A Latin-1 view would misshow non-ASCII bytes, so the field is taken from the decoded text and
  // parsed again. A value readable there is returned.
  if (BeyondAscii(bytes)) {
    // Only the decoded line tells what such bytes stand for.
    const auto fields = logfile::SplitDataLine(QStringView(lines.Text()), header_.channel1Present);
    const QStringView text = channel == 1 ? fields.channel1 : fields.channel2;
    if (const auto value = ParseNumberText(text, decimalSeparator_)) return value;
    shown = text.toString();
  }
  fault = QStringLiteral("%1: значение канала %2 \"%3\" не является числом")
              .arg(LinePlace(path_, lines.LineNumber()))
              .arg(channel)
              .arg(shown);
  return std::nullopt;
}

std::optional<double> DeviceColumnsBuilder::Rounded(double value, int lineNumber, int channel, QString& fault) const {
  // An infinite or NaN result, such as a huge a times a huge logged value, becomes a fault instead
  // of a number.
  if (std::isfinite(value)) return RoundedValue(value);
  fault = QStringLiteral("%1: значение канала %2 после пересчёта не является конечным числом")
              .arg(LinePlace(path_, lineNumber))
              .arg(channel);
  return std::nullopt;
}

void DeviceColumnsBuilder::Read(logfile::LogFileLines& lines, qint64 linesInRange, qint64 maxSamples) {
  // Zero, as BuildDeviceColumns passes, means unknown, and nothing is reserved.
  if (linesInRange > 0) {
    const std::size_t n = std::size_t(linesInRange);
    columns_.times.reserve(n);
    if (lineNumbersNeeded_) lineNumbers_.reserve(n);
    if (channel1_) columns_.channel1.reserve(n);
    if (channel2_) columns_.channel2.reserve(n);
  }
  while (lines.Next()) TakeLine(lines, lines.Bytes(), maxSamples);
}

void DeviceColumnsBuilder::TakeLine(logfile::LogFileLines& lines, std::string_view bytes, qint64 maxSamples) {
  // Blank lines count neither as data lines nor as samples.
  if (logfile::IsBlankDataLine(bytes)) return;
  ++dataLines_;
  const auto fields = logfile::SplitDataLine(bytes, header_.channel1Present);
  const auto time = logfile::TryParseSampleTimeBytes(fields.time);
  if (!time) {
    const auto text = logfile::SplitDataLine(QStringView(lines.Text()), header_.channel1Present);
    throw ExportError(logfile::NotADateTimeMessage(path_, lines.LineNumber(), text.time));
  }
  // Out-of-range lines still count in dataLines_ but add no sample.
  if (!range_.Contains(*time)) return;
  // The check comes before the push, so exactly maxSamples samples fit and the next one in range
  // throws.
  if (qint64(columns_.times.size()) >= maxSamples)
    throw ExportError(QStringLiteral("Файл %1 изменился после загрузки: в визуализируемом диапазоне в нём теперь "
                                     "больше отсчётов, чем вмещает лист «Данные» (%2). Загрузите его заново.")
                          .arg(path_)
                          .arg(maxSamples));
  const int lineNumber = int(lines.LineNumber());
  columns_.times.push_back(*time);
  if (lineNumbersNeeded_) lineNumbers_.push_back(lineNumber);

  // After a fault or a bad coefficient, no more values are appended, so the column ends short;
  // Finish throws in that case anyway.
  if (channel1_ && channel1Fault_.isEmpty() && a_.fault.isEmpty() && b_.fault.isEmpty()) {
    if (const auto logged = Logged(lines, fields.channel1, 1, channel1Fault_))
      if (const auto value = Rounded(a_.value * *logged + b_.value, lineNumber, 1, channel1Fault_))
        columns_.channel1.push_back(*value);
  }
  if (channel2_ && channel2Fault_.isEmpty() && c_.fault.isEmpty() && d_.fault.isEmpty() && k_.fault.isEmpty()) {
    // A line with no channel-2 field is a fault, not a gap.
    if (!fields.hasChannel2) {
      channel2Fault_ = QStringLiteral("%1: нет значения канала 2").arg(LinePlace(path_, lineNumber));
    } else if (const auto logged = Logged(lines, fields.channel2, 2, channel2Fault_)) {
      if (const auto value = Rounded(c_.value * *logged + d_.value, lineNumber, 2, channel2Fault_))
        columns_.channel2.push_back(*value);
    }
  }
  if (settings_.keepLineFacts) {
    if (columns_.times.size() == 1) columns_.firstKeptLine = lines.Text();
    columns_.eventOn.push_back(logfile::WritesEventOn(bytes, [&lines]() -> const QString& { return lines.Text(); }));
  }
}

DeviceColumns DeviceColumnsBuilder::Finish() {
  auto raise = [](const QString& fault) {
    if (!fault.isEmpty()) throw ExportError(fault);
  };
  // Faults are raised in order: a, b, channel 1 values, then c, d, k, channel 2 values.
  if (channel1_)
    for (const QString* fault : {&a_.fault, &b_.fault, &channel1Fault_}) raise(*fault);
  if (!channel2_) return std::move(columns_);
  for (const QString* fault : {&c_.fault, &d_.fault, &k_.fault, &channel2Fault_}) raise(*fault);

  std::vector<double>& values = columns_.channel2;
  // lineNumbers_ holds an entry per sample here, because this runs only for relative or k other
  // than 1.
  auto set = [&](std::size_t i, double value) {
    QString fault;
    const auto rounded = Rounded(value, lineNumbers_[i], 2, fault);
    raise(fault);
    values[i] = *rounded;
  };
  // Relative scaling, for example: values 2, 4, 5 with maximum 5 become 40, 80, 100.
  if (settings_.relative && !values.empty()) {
    double maximum = values[0];
    for (std::size_t i = 1; i < values.size(); ++i)
      if (values[i] > maximum) maximum = values[i];
    if (maximum != 0)  // a zero maximum leaves the values as they are
      for (std::size_t i = 0; i < values.size(); ++i) set(i, values[i] / maximum * 100);
  }
  const double k = k_.value;
  if (k != 1)  // k = 1 gives every value back unchanged
    for (std::size_t i = 1; i < values.size(); ++i) set(i, k * values[i] + (1 - k) * values[i - 1]);
  return std::move(columns_);
}

DeviceColumns BuildDeviceColumns(logfile::LogFileLines& lines, const ExportFileHeader& header,
                                 const VisualisedRange& range, const DeviceChannelSettings& settings,
                                 const ExportLocale& locale, qint64 maxSamples) {
  DeviceColumnsBuilder builder(lines.Path(), header, range, settings, locale);
  // The count in range is unknown here, so 0 skips reserving.
  builder.Read(lines, 0, maxSamples);
  return builder.Finish();
}

}  // namespace export_
