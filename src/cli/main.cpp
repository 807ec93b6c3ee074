// tervika-export: Tervika without its window.
//   tervika-export [options] FILE...   export the logger files to a workbook
//   tervika-export --scan FILE...      what the reader finds in each logger file
#include "cli/export_mode.h"
#include "cli/scan_command.h"

#include <QApplication>
#include <QStringList>
#include <cstdio>

namespace {

int UsageError(const QString& message) {
  std::fprintf(stderr, "tervika-export: %s\n%s", message.toUtf8().constData(), kExportUsage);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // The chart of the PDF copy is drawn with widgets; without a display they
  // draw offscreen.
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QStringList args = QCoreApplication::arguments().mid(1);
  if (args.isEmpty()) return UsageError("no logger file given");
  if (args.contains("--help") || args.contains("-h")) {
    std::fputs(kExportUsage, stdout);
    return 0;
  }
  if (args.first() == QLatin1String("--scan")) {
    args.removeFirst();
    if (args.isEmpty()) return UsageError("--scan needs at least one file");
    return RunScanCommand(args, stdout, stderr);
  }
  QString error;
  const auto options = ParseExportOptions(args, error);
  if (!options) return UsageError(error);
  return RunExportMode(*options, stdout, stderr);
}
