// The checks the "Excel" button runs before an export: every selected
// device's smoothing coefficient, its four linear coefficients, its markers
// and its file, and the graph settings, field by field over all selected
// devices, each fault in its own message.
#pragma once

#include <QChar>

class Prompts;
class Workspace;

// Shows every fault through `prompts`; true when at least one device is
// selected and nothing failed, so that the workbook may be built.
bool ExportChecksPass(const Workspace& workspace, Prompts& prompts, QChar decimalSeparator);
