/*
 * Scans each given file and prints one JSON line for it. ScanLine reads the summary and
 * description the logger reader finds and adds the fields in a fixed order, with null where the
 * file gives no value. RunScanCommand takes the files in order; a file whose scan throws has its
 * message sent to the error stream, and the remaining files are still scanned.
 */
#include "cli/scan_command.h"

#include "cli/json.h"
#include "logfile/limit_values.h"
#include "logfile/logfile.h"
#include "logfile/panel_scan.h"
#include "logfile/sample_time.h"
#include "logfile/summary_and_description.h"
#include "logfile/summary_scan.h"

namespace cli {

namespace {

QString DataKindName(logfile::DataChannelKind kind) {
  switch (kind) {
    case logfile::DataChannelKind::Humidity:
      return QStringLiteral("humidity");
    case logfile::DataChannelKind::Event:
      return QStringLiteral("event");
    case logfile::DataChannelKind::Temperature:
      return QStringLiteral("temperature");
    case logfile::DataChannelKind::None:
      break;
  }
  // None, and any value the switch does not name, is written as "none".
  return QStringLiteral("none");
}

// A number the file gives, or null when it gives none.
template <typename Number>
void AddNumber(JsonLine& json, const char* key, std::optional<Number> value) {
  // A missing value still writes its key, as null, so every scanned line carries the same keys.
  if (value)
    json.AddNumber(key, double(*value));
  else
    json.AddNull(key);
}

void AddTime(JsonLine& json, const char* key, double dayCount, bool hasData) {
  // Written as day.month.year with a 24-hour clock; without data the key is null rather than a
  // date made from a zero day count.
  if (hasData)
    json.Add(key, logfile::DayCountToDateTime(dayCount).toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
  else
    json.AddNull(key);
}

// The scan's line has always said "OK" or "NO" for a channel; scripts read it so.
QString PresenceText(bool present) { return present ? QStringLiteral("OK") : QStringLiteral("NO"); }

QByteArray ScanLine(const QString& file) {
  const logfile::LoggerFileFindings findings = logfile::ScanSummaryAndDescription(file);
  const logfile::DeviceSummary& summary = findings.summary;
  const logfile::DeviceDescription& description = findings.description;
  // Both day counts zero is taken as no data, and both time fields are then written as null.
  bool hasData = summary.earliest != 0 || summary.latest != 0;
  JsonLine json;
  json.Add("file", file)
      .Add("isLoggerFile", findings.isLoggerFile)
      .Add("label", summary.label)
      .Add("channel1Present", PresenceText(summary.channel1Present))
      .Add("channel2Present", PresenceText(summary.channel2Present))
      .Add("oneChannel", summary.oneChannel)
      .Add("firstTimeText", summary.firstTimeText)
      .Add("lastTimeText", summary.lastTimeText);
  AddTime(json, "earliest", summary.earliest, hasData);
  AddTime(json, "latest", summary.latest, hasData);
  json.Add("tag2", summary.tag2)
      .Add("channel2Caption", description.channel2Caption)
      .Add("dataKind", DataKindName(description.kind));
  AddNumber(json, "upperTemperatureLimit", logfile::LimitLineValue(description.upperTempLimit));
  AddNumber(json, "lowerTemperatureLimit", logfile::LimitLineValue(description.lowerTempLimit));
  AddNumber(json, "temperatureExcursions", logfile::ExcursionLineCount(description.tempExcursions));
  AddNumber(json, "upperDataLimit", logfile::LimitLineValue(description.upperDataLimit));
  AddNumber(json, "lowerDataLimit", logfile::LimitLineValue(description.lowerDataLimit));
  AddNumber(json, "dataExcursions", logfile::ExcursionLineCount(description.dataExcursions));
  return json.Finish();
}

}  // namespace

int RunScanCommand(const QStringList& files, std::FILE* out, std::FILE* err) {
  int exitCode = 0;
  for (const QString& file : files) {
    try {
      // The line is built whole before any byte is written, so a file that throws part-way leaves
      // no partial line on the output.
      QByteArray line = ScanLine(file) + '\n';
      std::fwrite(line.constData(), 1, std::size_t(line.size()), out);
    } catch (const logfile::LogFileError& e) {
      // Output is flushed before the message so that, when both streams go to one place, the error
      // appears after the lines already printed.
      std::fflush(out);
      const QByteArray message = e.Message().toUtf8() + '\n';
      std::fwrite(message.constData(), 1, std::size_t(message.size()), err);
      std::fflush(err);
      exitCode = 1;
    }
  }
  std::fflush(out);
  return exitCode;
}

}  // namespace cli
