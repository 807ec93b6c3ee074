/*
 * Runs one export from start to finish: the checks, then BuildWorkbook, and after any failure it
 * removes the files the build claimed and tells the user. The outcome's flags show how far it got.
 * checksPassed is set once the checks pass, completed when the build returns, and refused when the
 * build threw ExportRefused. After a failure, files names only the files that could not be
 * removed.
 */
#include "export/export_command.h"

#include "workspace/prompts.h"
#include "export/export_capacity.h"
#include "export/export_checks.h"
#include "export/export_error.h"
#include "export/export_locale.h"
#include "fileio/claimed_names.h"
#include "logfile/logfile.h"
#include "workbook/workbook.h"
#include "workbook/workbook_error.h"

#include <QDir>
#include <QFile>

namespace export_ {

ExportEnvironment& ProcessExportEnvironment() {
  // This is a function-local static, made on the first call. Later calls return the same object,
  // which callers may change.
  static ExportEnvironment environment = [] {
    ExportEnvironment made;
    if (made.locale.Locale().language() == QLocale::C)
      made.locale = workbook::SheetLocale(QLocale(QLocale::Russian, QLocale::Russia));
    return made;
  }();
  return environment;
}

ExportOutcome ExportCommand(const workspace::Workspace& workspace, const ExportRequest& request,
                            workspace::Prompts& prompts, ExportProgress& progress,
                            const ExportEnvironment& environment) {
  ExportOutcome outcome;
  // Coefficient text is parsed with the decimal separator of the environment's locale.
  if (!ExportChecksPass(workspace, prompts, ExportLocaleOf(environment.locale).decimalSeparator)) return outcome;

  outcome.checksPassed = true;
  QString fault;
  try {
    BuildWorkbook(workspace, request, environment, prompts, progress, outcome.files);
    outcome.completed = true;
    return outcome;
  } catch (const ExportRefused& e) {
    outcome.refused = true;
    fault = e.Message();
  } catch (const std::exception& e) {
    fault = FaultMessage(e);
  }
  // The files of the failed export go (the placeholders of the workbook, the
  // PDF copy and the report, a copy or picture already written), so that no file the
  // user was never told of is left behind; one that cannot be removed is named.
  BuiltWorkbook& files = outcome.files;
  // A removed path is cleared, so the outcome keeps only files that stayed on disk. Each one that
  // stayed adds a line to the fault message.
  const auto removeOrName = [&fault](QString& path, const QString& left) {
    if (path.isEmpty()) return;
    if (fileio::RemoveClaim(path))
      path.clear();
    else
      fault += left.arg(QDir::toNativeSeparators(path));
  };
  removeOrName(files.workbookPath, QStringLiteral("\nНезаконченная пустая книга осталась в файле %1"));
  removeOrName(files.pdfClaim,
               QStringLiteral("\nКопия графика в формате PDF незаконченного экспорта осталась в файле %1"));
  // Only the claims are removed from disk; the PDF and report paths are simply dropped from the
  // outcome.
  files.pdfPath.clear();
  QStringList pictures;
  for (QString& picture : files.picturePaths) {
    removeOrName(picture, QStringLiteral("\nРисунок графика незаконченного экспорта остался в файле %1"));
    if (!picture.isEmpty()) pictures << picture;
  }
  files.picturePaths = pictures;
  removeOrName(files.reportClaim, QStringLiteral("\nОтчёт незаконченного экспорта остался в файле %1"));
  files.reportPath.clear();
  files.unfinished.clear();
  progress.Hide();
  prompts.Message(fault);
  return outcome;
}

}  // namespace export_
