#include "export/export_command.h"

#include "workspace/prompts.h"
#include "export/export_capacity.h"
#include "export/export_checks.h"
#include "export/export_error.h"
#include "export/export_locale.h"
#include "logfile/logfile.h"
#include "workbook/application.h"
#include "workbook/workbook.h"
#include "workbook/workbook_error.h"

#include <QDir>
#include <QFile>

namespace export_ {

workbook::Application& ExportApplication() {
  workbook::Application& app = workbook::Application::Connect();
  static const bool localeChosen = [&app] {
    if (app.Locale().Locale().language() == QLocale::C) app.SetLocale(QLocale(QLocale::Russian, QLocale::Russia));
    return true;
  }();
  (void)localeChosen;
  return app;
}

ExportOutcome ExportCommand(const Workspace& workspace, const ExportRequest& request, Prompts& prompts,
                            ExportProgress& progress, workbook::Application& app) {
  ExportOutcome outcome;
  if (!ExportChecksPass(workspace, prompts, ExportLocaleOf(app.Locale()).decimalSeparator)) return outcome;

  outcome.checksPassed = true;
  // The workbook lives on in its file and in the viewer; the process lets
  // it go once it is built, or once the build has failed.
  struct CloseWhatTheBuildOpened {
    workbook::Application& app;
    const int openBefore = app.WorkbooksCount();
    ~CloseWhatTheBuildOpened() {
      while (app.WorkbooksCount() > openBefore) app.Workbooks(app.WorkbooksCount()).Close();
    }
  } closer{app};
  QString fault;
  try {
    BuildWorkbook(workspace, request, app, prompts, progress, outcome.files);
    outcome.completed = true;
    return outcome;
  } catch (const ExportRefused& e) {
    outcome.refused = true;
    fault = e.Message();
  } catch (const ExportError& e) {
    fault = e.Message();
  } catch (const LogFileError& e) {
    fault = e.Message();
  } catch (const workbook::WorkbookError& e) {
    fault = WorkbookFaultMessage(e.Message());
  } catch (const std::exception& e) {
    fault = WorkbookFaultMessage(QString::fromUtf8(e.what()));
  }
  // The files of the failed export go (the placeholders of the workbook, the
  // PDF copy and the report, a copy or picture already written), so that no file the
  // user was never told of is left behind; one that cannot be removed is named.
  BuiltWorkbook& files = outcome.files;
  const auto removeOrName = [&fault](QString& path, const QString& left) {
    if (path.isEmpty()) return;
    if (QFile::remove(path) || !QFile::exists(path))
      path.clear();
    else
      fault += left.arg(QDir::toNativeSeparators(path));
  };
  removeOrName(files.workbookPath, QStringLiteral("\nНезаконченная пустая книга осталась в файле %1"));
  removeOrName(files.pdfClaim,
               QStringLiteral("\nКопия графика в формате PDF незаконченного экспорта осталась в файле %1"));
  files.pdfPath.clear();
  removeOrName(files.picturePath, QStringLiteral("\nРисунок графика незаконченного экспорта остался в файле %1"));
  removeOrName(files.reportClaim, QStringLiteral("\nОтчёт незаконченного экспорта остался в файле %1"));
  files.reportPath.clear();
  files.unfinished.clear();
  progress.Hide();
  prompts.Message(fault);
  return outcome;
}

}  // namespace export_
