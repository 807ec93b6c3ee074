// What the user learns when an export has finished: where the workbook and
// its PDF copy were saved and, when the workbook could not be opened for
// them, why. The window shows it in a message box, the batch command prints it.
#pragma once

#include "export/build_workbook.h"

#include <QString>

namespace export_ {

// "Книга сохранена в файле …", the PDF copy's file when there is one, and
// the reason the workbook could not be opened when it could not.
QString ExportEndMessage(const BuiltWorkbook& files);

// Asked under the message when the workbook could not be opened.
QString OpenFolderQuestion();
// Title of the message box.
QString ExportEndTitle();

}  // namespace export_
