// The options of `tervika-export [options] FILE...`: where the workbook
// goes, what the window's controls would hold, and per-device and graph
// settings as the panels and dialogs would leave them.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace workspace {
class Workspace;
}

namespace cli {

struct DeviceOption {
  int row = 0;  // 1-based device row
  QString key, value;
};

struct GraphOption {
  QString key, value;
};

struct ExportOptions {
  QString outputDirectory = ".";
  std::optional<QString> from, to;  // "dd.mm.yyyy hh:mm:ss"
  QString title;
  QString axisName = QStringLiteral("Данные");
  bool relative = false;
  bool pdf = false;
  QString png;  // --png FILE: the chart page as an image
  bool open = false;
  bool statistics = false;  // --stats
  bool limits = false;      // --limits
  bool journal = false;     // --journal
  bool report = false;      // --report
  std::vector<DeviceOption> devices;
  std::vector<GraphOption> graph;
  QStringList files;
};

// Nothing and `error` set when an option is unknown, lacks its value, has a
// value of the wrong form, or a value the export would refuse (a marker size
// outside 2-72, a --graph minimum not below its maximum, a date that does
// not exist ...; said in Russian, with the option named).
std::optional<ExportOptions> ParseExportOptions(const QStringList& args, QString& error);

// Applies the --device and --graph settings; false and `error` set when a
// row does not exist.
bool ApplyDeviceAndGraphOptions(const ExportOptions& options, workspace::Workspace& workspace, QString& error);

// The range selector texts of "dd.mm.yyyy hh:mm:ss": date, hour, minute,
// second; nothing when the text does not have that form.
std::optional<QStringList> RangeSelectorParts(const QString& text);

extern const char kExportUsage[];

// Exit code of a command line that is wrong, and of an export refused before
// the work because the workbook could not hold it: what was asked cannot be
// done as asked.
inline constexpr int kUsageExitCode = 2;

}  // namespace cli
