// Export: the steps of one export and the sheets it fills.
// Building the export's workbook: sheet 1 "График" with the combined chart
// (continued on "График 2" ... after it when it holds too many series),
// sheet 2 "Данные" with a three-column block per exported device, saved
// under its final name when finished, optionally with a PNG, a PDF copy of
// the chart and the report, then shown to the user.
#pragma once

#include "chart/chart_description.h"
#include "statistics/device_statistics.h"
#include "export/export_capacity.h"
#include "export/export_request.h"
#include "export/workbook_viewer.h"
#include "workbook/sheet_locale.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace fileio {
class UnfinishedFile;
}

namespace workspace {
class Prompts;
class Workspace;
}  // namespace workspace

namespace workbook {
class Workbook;
}  // namespace workbook

namespace export_ {

struct ExportLocale;
struct VisualisedRange;

struct BuiltWorkbook {
  QString baseName;          // OutputBaseName: directory + "Tervika-" + ddmmyy_hhmmss
  QString workbookPath;      // the .xlsx, once its name is taken (an empty placeholder until the save)
  QString pdfClaim;          // the PDF copy's name while taken by an empty placeholder
  QString pdfPath;           // empty when no PDF copy was written
  QStringList picturePaths;  // the PNG pictures written, one per chart
  QString reportClaim;       // the report's name while taken by an empty placeholder
  QString reportPath;        // the "Отчёт" PDF; empty when none was written
  // The files above while the export is under way: a signal that ends the
  // process removes them.
  std::vector<std::shared_ptr<fileio::UnfinishedFile>> unfinished;
  bool shown = false;      // the finished workbook was handed to the viewer
  QString notShownReason;  // why the viewer could not open it
};

// Where exports run: the locale their workbooks are written in and who
// shows a finished workbook.
struct ExportEnvironment {
  workbook::SheetLocale locale;
  std::shared_ptr<WorkbookViewer> viewer = std::make_shared<DesktopWorkbookViewer>();
};

// Runs after the export checks have passed. The names of the workbook and
// the PDF copy are taken at once by empty placeholders; the workbook is
// written under its name only when it is finished. Raises ExportError,
// LogFileError or workbook::WorkbookError for a fault that ends the export
// (a workbook that cannot be saved: ExportError naming the file and the
// system's reason); `built` then says what is on disk. A failed PNG, PDF
// copy or report is reported through `prompts` ("Ошибка создания PDF",
// with the file and the reason when it could not be written) and the build
// goes on. A workbook the viewer cannot open is no fault: `built` says why
// it was not shown. Returns the workbook as it was written.
std::unique_ptr<workbook::Workbook> BuildWorkbook(const workspace::Workspace& workspace, const ExportRequest& request,
                                                  const ExportEnvironment& environment, workspace::Prompts& prompts,
                                                  ExportProgress& progress, BuiltWorkbook& built);

// The charts the export would make of the request, without its workbook:
// the devices read and computed as the export does, with their limit lines
// when asked. False when no device gave a chart.
bool DescribeExportCharts(const workspace::Workspace& workspace, const ExportRequest& request,
                          const ExportLocale& locale, const workbook::SheetLocale& sheetLocale,
                          const VisualisedRange& range, ExportProgress& progress, const CountedSamples& counted,
                          std::vector<chart::ChartDescription>& charts);

}  // namespace export_
