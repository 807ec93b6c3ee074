// The "Excel" button: the checks of every selected device, then the workbook.
// The main window calls ExportCommand with its workspace and what its
// controls hold; the batch command calls the same.
#pragma once

#include "export/build_workbook.h"
#include "export/export_request.h"

class Prompts;
class Workspace;

namespace workbook {
class Application;
}

namespace export_ {

struct ExportOutcome {
  bool checksPassed = false;  // the build started
  bool completed = false;     // the workbook was finished, saved and shown
  bool refused = false;       // refused before the work: the workbook could not hold it (no file)
  BuiltWorkbook files;        // what is on disk; after a fault no workbook (its empty file is removed)
};

// The running spreadsheet application the export uses
// (workbook::Application::Connect()). Without a chosen system locale (the
// "C" locale) it works in the program's own Russian locale, so that the
// sample times it is handed are read back as dates.
workbook::Application& ExportApplication();

// The workbook is closed in the application once it is saved and shown (or
// the build failed), so that exports do not pile up in memory.
// Every message goes through `prompts`: the check faults, "Ошибка создания
// PDF", and the text of a fault that ended the build. Tests pass a
// spreadsheet application of their own.
ExportOutcome ExportCommand(const Workspace& workspace, const ExportRequest& request, Prompts& prompts,
                            ExportProgress& progress, workbook::Application& app = ExportApplication());

}  // namespace export_
