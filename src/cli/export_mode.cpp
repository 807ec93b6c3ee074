/*
 * Runs the command-line export. Files are loaded into a workspace with message boxes sent to
 * standard error, then device and graph options are applied. An ExportRequest built from the
 * options goes to ExportCommand, and the written paths are printed on standard output. Questions
 * are answered no and the colour, file and folder pickers return nothing, so nothing waits for a
 * user. The exit code combines the load result, the export outcome and whether each asked-for file
 * appeared.
 */
#include "cli/export_mode.h"

#include "workspace/device_loading.h"
#include "workspace/device_table.h"
#include "workspace/prompts.h"
#include "workspace/time_range.h"
#include "workspace/workspace.h"
#include "export/export_command.h"
#include "export/end_message.h"
#include "logfile/logfile.h"

#include <QDir>
#include <QFileInfo>

using namespace export_;

namespace cli {

namespace {

// The whole text, even past a NUL that a file put into a message.
void Print(std::FILE* stream, const QString& text) {
  // fwrite with an explicit byte count prints the whole UTF-8 text, where a call that stops at NUL
  // would cut it short.
  const QByteArray bytes = text.toUtf8() + '\n';
  std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
}

// The window's message boxes, written to standard error.
class StreamPrompts : public workspace::Prompts {
public:
  explicit StreamPrompts(std::FILE* err) : err_(err) {}
  void Message(const QString& text) override {
    Print(err_, text);
    messages << text;
  }
  bool Question(const QString&, const QString& text) override {
    Print(err_, text);
    // Every question is shown, then answered no.
    return false;
  }
  std::optional<workspace::RgbColour> Colour(workspace::RgbColour) override { return std::nullopt; }
  QStringList OpenFiles(const QString&, const QString&, const QString&) override { return {}; }
  std::optional<QString> Folder(const QString&, const QString&) override { return std::nullopt; }

  QStringList messages;

private:
  std::FILE* err_;
};

// Viewer that does nothing, installed when --open is not given.
class NoViewer : public WorkbookViewer {
public:
  void Open(const QString&) override {}
};

// All: each file loaded or skipped without refusal. SomeRefused: the export still runs but ends
// with exit code 3. Failed: the run stops with exit code 1.
enum class Loaded { All, SomeRefused, Failed };

// As the loader: duplicates skipped, wrong first lines refused with their
// message (the rest is loaded), the files past the workspace's limit refused
// in one message. Failed when a file could not be read (the rest is not
// loaded).
Loaded LoadFiles(workspace::Workspace& workspace, const QStringList& files, workspace::Prompts& prompts) {
  Loaded loaded = Loaded::All;
  for (qsizetype i = 0; i < files.size(); ++i) {
    // Made absolute so the loader gets the same path whatever the current directory is.
    const QString path = QFileInfo(files[i]).absoluteFilePath();
    try {
      const workspace::LoadResult result = workspace::LoadDevice(workspace, path);
      if (result.verdict == workspace::LoadResult::WorkspaceFull) {
        // One message for all the files past the limit, not one each.
        const qsizetype rest = files.size() - i - 1;
        prompts.Message(rest == 0
                            ? result.message
                            : result.message + QStringLiteral(" Не загружены и следующие за ним файлы: %1.").arg(rest));
        return Loaded::SomeRefused;
      }
      if (!result.message.isEmpty()) prompts.Message(result.message);
      // A wrong-format file lowers the result but the loop goes on. A message with any other
      // verdict is only shown.
      if (result.verdict == workspace::LoadResult::WrongFormat) loaded = Loaded::SomeRefused;
    } catch (const logfile::LogFileError& e) {
      prompts.Message(e.Message());
      return Loaded::Failed;
    }
  }
  return loaded;
}

// Starts from the workspace's whole loaded range and replaces only the ends given on the command
// line, each split into date, hour, minute and second texts. The parser already matched these
// texts with RangeSelectorParts, so the dereferences find four parts.
workspace::RangeTexts RequestedRange(const ExportOptions& options, const workspace::Workspace& workspace) {
  workspace::RangeTexts range = workspace::RangeTextsFor(workspace.earliest, workspace.latest);
  if (options.from) {
    const QStringList p = *RangeSelectorParts(*options.from);
    range.fromDate = p[0], range.fromHour = p[1], range.fromMinute = p[2], range.fromSecond = p[3];
  }
  if (options.to) {
    const QStringList p = *RangeSelectorParts(*options.to);
    range.toDate = p[0], range.toHour = p[1], range.toMinute = p[2], range.toSecond = p[3];
  }
  return range;
}

}  // namespace

int RunExportMode(const ExportOptions& options, std::FILE* out, std::FILE* err) {
  StreamPrompts prompts(err);
  workspace::Workspace workspace;
  const Loaded loaded = LoadFiles(workspace, options.files, prompts);
  // A read failure stops before any option is applied or any file is written; its message was
  // already printed.
  if (loaded == Loaded::Failed) return 1;
  QString error;
  if (!ApplyDeviceAndGraphOptions(options, workspace, error)) {
    Print(err, "tervika-export: " + error);
    return 1;
  }

  ExportRequest request;
  // The directory is resolved against the current directory, so a relative -o works.
  request.saveDirectory = QFileInfo(options.outputDirectory).absoluteFilePath() + QLatin1Char('/');
  request.title = options.title;
  request.channel2AxisName = options.axisName;
  request.pdfCopy = options.pdf;
  request.statistics = options.statistics;
  request.limitLines = options.limits;
  request.journal = options.journal;
  request.report = options.report;
  if (!options.png.isEmpty()) request.pictureFile = QFileInfo(options.png).absoluteFilePath();
  request.range = RequestedRange(options, workspace);
  // What the grid's refresh and the channel-2 decision leave for the window's export.
  workspace::DropUnexportableDevices(workspace, workspace::ParseRange(request.range));
  // Channel 2 is exported relative to its maximum when asked, or when Channel2TagsDiffer reports
  // the devices' channel-2 tags differ.
  request.relativeValues = options.relative || workspace::Channel2TagsDiffer(workspace);

  // The environment is shared by the process; its viewer is replaced on each run.
  ExportEnvironment& environment = ProcessExportEnvironment();
  if (options.open)
    environment.viewer = std::make_shared<DesktopWorkbookViewer>();
  else
    environment.viewer = std::make_shared<NoViewer>();

  NoExportProgress progress;
  const ExportOutcome outcome = ExportCommand(workspace, request, prompts, progress, environment);
  // A refusal before the work uses the same exit code as a wrong command line.
  if (outcome.refused) return kUsageExitCode;
  if (!outcome.completed) return 1;
  Print(out, outcome.files.workbookPath);
  if (!outcome.files.pdfPath.isEmpty()) Print(out, outcome.files.pdfPath);
  for (const QString& picture : outcome.files.picturePaths) Print(out, picture);
  if (!outcome.files.reportPath.isEmpty()) Print(out, outcome.files.reportPath);
  prompts.Message(ExportEndMessage(outcome.files));
  // The run still ends with 1 after the workbook was written if an asked-for PDF, report or PNG
  // has no path, or if outcome.files.shown is false.
  const bool missing = (options.pdf && outcome.files.pdfPath.isEmpty()) ||
                       (options.report && outcome.files.reportPath.isEmpty()) ||
                       (!options.png.isEmpty() && outcome.files.picturePaths.isEmpty()) || !outcome.files.shown;
  if (missing) return 1;
  // Exit code 3 only when everything asked for was written but some input file was refused.
  return loaded == Loaded::SomeRefused ? 3 : 0;
}

}  // namespace cli
