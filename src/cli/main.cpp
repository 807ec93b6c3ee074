// tervika-export: Tervika without its window.
//   tervika-export [options] FILE...   export the logger files to a workbook
//   tervika-export --scan FILE...      what the reader finds in each logger file
#include "fileio/unfinished_files.h"
#include "cli/export_mode.h"
#include "cli/scan_command.h"
#include "logfile/file_name.h"

#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Each line of the message, then where the options are explained.
int UsageError(const QString& message) {
  for (const QString& line : message.split(QLatin1Char('\n')))
    std::fprintf(stderr, "tervika-export: %s\n", line.toUtf8().constData());
  std::fputs("Try \"tervika-export --help\" for the options.\n", stderr);
  return cli::kUsageExitCode;
}

bool AsksForHelp(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--scan") == 0) return false;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return true;
  return false;
}

// Qt's own notes about the platform are no messages of this program.
void QuietPlatformNotes(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtWarningMsg && text.startsWith(QLatin1String("QStandardPaths:"))) return;
  // A document the platform cannot open is told in the program's own words.
  if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support"))) return;
  std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char** argv) {
  // Nothing given: the whole usage; asked for: the same, without starting the application.
  if (argc < 2) {
    std::fputs(cli::kExportUsage, stderr);
    return cli::kUsageExitCode;
  }
  if (AsksForHelp(argc, argv)) {
    std::fputs(cli::kExportUsage, stdout);
    return 0;
  }
  const bool scan = argc > 1 && std::strcmp(argv[1], "--scan") == 0;
  std::unique_ptr<QCoreApplication> app;
  if (scan) {
    app = std::make_unique<QCoreApplication>(argc, argv);
  } else {
    // The chart of the PDF copy is drawn with widgets, offscreen without a display.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
      qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietPlatformNotes);
    app = std::make_unique<QApplication>(argc, argv);
  }
  // File names are any bytes: argv as it is, not Qt's decoding of it (the
  // application has taken its own options out of argv).
  QStringList args;
  for (int i = 1; i < argc; ++i) args << logfile::FileNameFromBytes(QByteArray(argv[i]));
  if (args.isEmpty()) return UsageError("no logger file given");
  if (scan) {
    args.removeFirst();
    if (args.isEmpty()) return UsageError("--scan needs at least one file");
    return cli::RunScanCommand(args, stdout, stderr);
  }
  QString error;
  const auto options = cli::ParseExportOptions(args, error);
  if (!options) return UsageError(error);
  // Interrupted (Ctrl+C, kill), the export leaves none of its files behind.
  fileio::RemoveUnfinishedFilesOnSignals();
  return cli::RunExportMode(*options, stdout, stderr);
}
