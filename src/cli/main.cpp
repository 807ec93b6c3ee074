// tervika-export: Tervika without its window.
//   tervika-export --scan FILE...   what the reader finds in each logger file
#include "cli/scan_command.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace {

const char Usage[] =
    "Usage: tervika-export --scan FILE...\n"
    "  --scan FILE...   print what the reader finds in each logger file,\n"
    "                   one JSON object per line\n";

int UsageError(const char* message) {
  std::fprintf(stderr, "tervika-export: %s\n%s", message, Usage);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList args = QCoreApplication::arguments().mid(1);
  if (args.isEmpty()) return UsageError("no mode given");
  const QString mode = args.takeFirst();
  if (mode == QLatin1String("--help") || mode == QLatin1String("-h")) {
    std::fputs(Usage, stdout);
    return 0;
  }
  if (mode == QLatin1String("--scan")) {
    if (args.isEmpty()) return UsageError("--scan needs at least one file");
    return RunScanCommand(args, stdout, stderr);
  }
  return UsageError(("unknown mode: " + mode.toLocal8Bit()).constData());
}
