// The "Excel" button: the checks of every selected device, then the workbook.
// The main window calls ExportCommand with its workspace and what its
// controls hold; the batch command calls the same.
#pragma once

#include "export/build_workbook.h"
#include "export/export_request.h"

namespace workspace {
class Prompts;
class Workspace;
}  // namespace workspace

namespace export_ {

struct ExportOutcome {
  bool checksPassed = false;  // the build started
  bool completed = false;     // the workbook was finished, saved and shown
  bool refused = false;       // refused before the work: the workbook could not hold it (no file)
  BuiltWorkbook files;        // what is on disk; after a fault no workbook (its empty file is removed)
};

// The process' export environment, made on first use: the system locale,
// or without a chosen one (the "C" locale) the program's own Russian
// locale, so that the sample times it is handed are read back as dates; the
// desktop's viewer. The window and the batch command may change it.
ExportEnvironment& ProcessExportEnvironment();

// Every message goes through `prompts`: the check faults, "Ошибка создания
// PDF", and the text of a fault that ended the build. Tests pass an
// environment of their own.
ExportOutcome ExportCommand(const workspace::Workspace& workspace, const ExportRequest& request, workspace::Prompts& prompts,
                            ExportProgress& progress,
                            const ExportEnvironment& environment = ProcessExportEnvironment());

}  // namespace export_
