// The checks the "Excel" button runs before an export: every selected
// device's smoothing coefficient, its four linear coefficients, its markers
// and its file, and the graph settings, field by field over all selected
// devices, each fault in its own message.
#pragma once

#include <QChar>
#include <QStringList>
#include <optional>

class Prompts;
class Workspace;

namespace export_ {

// The message the export gives for `text` typed as the coefficient that
// `field` of the workspace holds (ListKoif1, Koif11, Koif12, Koif21 or
// Koif22) for device `row`: "Поле "Коэффициент a" устройства номер - 1
// заполнено не верно!"; nothing when the export takes it.
std::optional<QString> CoefficientFault(QStringList Workspace::*field, int row, const QString& text,
                                        QChar decimalSeparator);

// Shows every fault through `prompts`; true when at least one device is
// selected and nothing failed, so that the workbook may be built.
bool ExportChecksPass(const Workspace& workspace, Prompts& prompts, QChar decimalSeparator);

}  // namespace export_
