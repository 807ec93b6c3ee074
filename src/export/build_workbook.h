// Building the export's workbook: sheet 1 "График" with the combined chart,
// sheet 2 "Данные" with a three-column block per exported device, saved at
// once under its final name, saved again when finished, optionally with a
// PDF copy of the chart, then shown to the user.
#pragma once

#include "statistics/device_statistics.h"
#include "export/export_capacity.h"
#include "export/export_request.h"

#include <QString>
#include <memory>
#include <vector>

namespace fileio {
class UnfinishedFile;
}

class Prompts;
class Workspace;

namespace workbook {
class Application;
class Workbook;
}  // namespace workbook

namespace export_ {

struct ExportLocale;
struct VisualisedRange;

struct BuiltWorkbook {
  QString baseName;      // OutputBaseName: directory + "Tervika-" + ddmmyy_hhmmss
  QString workbookPath;  // the .xlsx, once its name is taken (an empty placeholder until the save)
  QString pdfClaim;      // the PDF copy's name while taken by an empty placeholder
  QString pdfPath;       // empty when no PDF copy was written
  QString picturePath;   // empty when no PNG picture was written
  QString reportClaim;   // the report's name while taken by an empty placeholder
  QString reportPath;    // the "Отчёт" PDF; empty when none was written
  // The files above while the export is under way: a signal that ends the
  // process removes them.
  std::vector<std::shared_ptr<fileio::UnfinishedFile>> unfinished;
  bool shown = false;      // the finished workbook was handed to the viewer
  QString notShownReason;  // why the viewer could not open it
};

// Runs after the export checks have passed. The names of the workbook and
// the PDF copy are taken at once by empty placeholders; the workbook is
// written under its name only when it is finished. Raises ExportError,
// LogFileError or workbook::WorkbookError for a fault that ends the export
// (a workbook that cannot be saved: ExportError naming the file and the
// system's reason); `built` then says what is on disk. A failed PDF copy is reported
// through `prompts` ("Ошибка создания PDF", with the file and the reason
// when it could not be written) and the build goes on; so does a report
// that fails ("Ошибка создания отчёта" with the reason). A workbook the
// viewer cannot open is no fault: `built` says why it was not shown.
void BuildWorkbook(const Workspace& workspace, const ExportRequest& request, workbook::Application& app,
                   Prompts& prompts, ExportProgress& progress, BuiltWorkbook& built);

// How many sheets the export's workbook starts with: "График", "Данные",
// the statistics sheet (empty without its switches), and the journal after it.
int SheetsInExportWorkbook(const ExportRequest& request);

// What BuildWorkbook does between its first save and its finishing steps:
// for every exported device its block of the data sheet (sheet 2) and its
// series of the chart on sheet 1, then the chart's clean-up, the statistics
// and the journal as asked. Returns the channels' figures (empty when
// nothing asked for them). The preview window draws the chart it leaves.
// `counted`: what CheckExportFits counted, to size the devices' columns.
QList<statistics::ChannelReport> FillWorkbook(const Workspace& workspace, const ExportRequest& request,
                                              const ExportLocale& locale, const VisualisedRange& range,
                                              workbook::Workbook& book, ExportProgress& progress,
                                              const CountedSamples& counted = {});

}  // namespace export_
