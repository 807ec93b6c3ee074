// Export: the steps of one export and the sheets it fills.
// One device's three data columns, read from its file's data lines straight
// to numbers: the sample times inside the visualised range, channel-1
// values with T = a*t + b, and channel-2 values with M = c*m + d, the
// optional scaling to per cent of the maximum and the smoothing. Every
// computed value is rounded as its value text reads back (number_text.h),
// and every next stage computes with the rounded value.
#pragma once

#include "export/export_capacity.h"
#include "export/export_file.h"
#include "export/export_locale.h"
#include "export/visualised_range.h"

#include <QString>
#include <optional>
#include <string_view>
#include <vector>

namespace logfile {
class LogFileLines;
}

namespace export_ {

struct DeviceChannelSettings {
  bool channel1On = true;      // the channel's switch is on
  bool channel2On = true;      // the channel's switch is on
  QString a = "1", b = "0";    // channel 1, as typed
  QString c = "1", d = "0";    // channel 2, as typed
  QString smoothing = "1";     // k of s(i) = k*x(i) + (1 - k)*s(i-1)
  bool relative = false;       // "Относительный, %"
  bool keepLineFacts = false;  // also what the statistics read from the lines (DeviceColumns below)
};

struct DeviceColumns {
  // The kept lines' sample times (day counts). A logged time is a whole
  // second, so it is its own serial day number in the sheet.
  std::vector<double> times;
  std::vector<double> channel1;  // one per kept line when channel 1 is present and on, else empty
  std::vector<double> channel2;  // one per kept line when channel 2 is present and on, else empty

  // Only with keepLineFacts: the first kept line as the file writes it, and
  // for each kept line whether it writes "(Есть)".
  QString firstKeptLine;
  std::vector<bool> eventOn;
};

// The pass over a device's data lines, then the finishing stages. A sample
// time that is not a date and time ends the pass at once; the first fault
// of the values (a value that is not a number, a line without a channel-2
// value, a coefficient that is not a number, a value that is no finite
// number once computed) is raised by Finish, in the order the channels and
// lines give. Each raises ExportError naming the file, the line and what
// is wrong.
class DeviceColumnsBuilder {
public:
  // `path` names the file in messages.
  DeviceColumnsBuilder(const QString& path, const ExportFileHeader& header, const VisualisedRange& range,
                       const DeviceChannelSettings& settings, const ExportLocale& locale);

  // Reads the data lines from where `lines` stands (on the data header) to
  // the end of the file. `linesInRange`, when known, is how many lie in range.
  // More than `maxSamples` lines in range end the read at once with an
  // ExportError: the export checked the file before, so it has grown since
  // it was loaded.
  void Read(logfile::LogFileLines& lines, qint64 linesInRange, qint64 maxSamples);
  // Non-blank data lines read, in range or not.
  qint64 DataLines() const { return dataLines_; }
  DeviceColumns Finish();

private:
  // A coefficient, or the message that says it is not a number.
  struct Coefficient {
    double value = 0;
    QString fault;
  };
  Coefficient ReadCoefficient(const QString& text, const char* field) const;
  // A logged value of the current line; records the fault when it is none.
  std::optional<double> Logged(logfile::LogFileLines& lines, std::string_view bytes, int channel, QString& fault) const;
  // The computed value rounded as its text; records the fault when it is no finite number.
  std::optional<double> Rounded(double value, int lineNumber, int channel, QString& fault) const;
  void TakeLine(logfile::LogFileLines& lines, std::string_view bytes, qint64 maxSamples);

  QString path_;
  ExportFileHeader header_;
  VisualisedRange range_;
  DeviceChannelSettings settings_;
  QChar decimalSeparator_;
  bool channel1_, channel2_;  // present and on
  Coefficient a_, b_, c_, d_, k_;
  QString channel1Fault_, channel2Fault_;  // the first fault of each channel's values
  qint64 dataLines_ = 0;
  bool lineNumbersNeeded_ = false;  // the finishing stages compute channel 2 again
  std::vector<int> lineNumbers_;    // of the kept lines, when needed
  DeviceColumns columns_;
};

// Reads and finishes in one step.
DeviceColumns BuildDeviceColumns(logfile::LogFileLines& lines, const ExportFileHeader& header,
                                 const VisualisedRange& range, const DeviceChannelSettings& settings,
                                 const ExportLocale& locale, qint64 maxSamples = kSampleRowsPerBlock);

}  // namespace export_
