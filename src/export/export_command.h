// Export: the steps of one export and the sheets it fills.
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
  bool stopped = false;       // stopped by the user: none of its files is left
  BuiltWorkbook files;        // what is on disk; after a fault no workbook (its empty file is removed)
};

// What the user is told when they stopped an export: "Экспорт отменён. ...".
QString StoppedExportMessage();

// The process' export environment, made on first use: the system locale,
// or without a chosen one (the "C" locale) the program's own Russian
// locale, so that the sample times it is handed are read back as dates; the
// desktop's viewer. The window and the batch command may change it.
ExportEnvironment& ProcessExportEnvironment();

// Every message goes through `prompts`: the check faults, "Ошибка создания
// PDF", and the text of a fault that ended the build. The finished workbook
// is handed to the environment's viewer. Tests pass an environment of
// their own.
ExportOutcome ExportCommand(const workspace::Workspace& workspace, const ExportRequest& request,
                            workspace::Prompts& prompts, ExportProgress& progress,
                            const ExportEnvironment& environment = ProcessExportEnvironment());

// The build after the checks have passed, without showing the workbook:
// the files, or after a fault or a stop none of them (a file that cannot be
// removed is named in the message). A fault's message, or the stop's
// (StoppedExportMessage), goes through `prompts`.
ExportOutcome BuildExportFiles(const workspace::Workspace& workspace, const ExportRequest& request,
                               workspace::Prompts& prompts, ExportProgress& progress,
                               const ExportEnvironment& environment);

}  // namespace export_
