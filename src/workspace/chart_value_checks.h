// The values the chart takes from the marker dialogs, the graph settings and
// the batch command's options, checked before they reach the export: each
// check gives the Russian message that names the field, the value and what
// is allowed, or nothing when the value is accepted. The dialogs check on
// "OK", the batch command before it loads anything, the export before it
// builds the workbook (values from the settings file).
#pragma once

#include "workspace/workspace.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace workspace {

constexpr int kMarkerShapeCount = 9;  // shapes 1-9; 0 = no marker
constexpr int kSmallestMarker = 2;
constexpr int kLargestMarker = 72;

// `field` names the setting as the user knows it, e.g. "Канал 1 — 3/склад.txt".
// A marker size matters only while a shape is chosen.
std::optional<QString> MarkerFault(const QString& field, int shape, int size);
// A fixed axis division: a finite number above 0.
std::optional<QString> AxisStepFault(const QString& field, double step);
// Fixed axis limits: finite numbers, the maximum above the minimum.
std::optional<QString> AxisLimitsFault(const QString& field, double minimum, double maximum);
// The fixed time-axis division in days: a finite number above 0. `shown`
// is the division as the user gave it ("0 мин.", "0m").
std::optional<QString> TimeStepFault(double days, const QString& shown);

// The device and channel a marker belongs to: "Канал 1 — 3/склад.txt".
QString MarkerField(const Workspace& workspace, int row, int channel);
// The names the messages give the graph settings' fields.
QString ChannelDivisionField(int channel);  // "Цена деления 1 канала"
QString ChannelLimitsField(int channel);  // "Максимальное и минимальное значение оси 1 канала"

// Every fault of the graph settings that are in use (fixed divisions and
// limits), and of the markers of `rows` (1-based device rows).
QStringList GraphSettingsFaults(const GraphSettingsRecord& settings);
QStringList MarkerFaults(const Workspace& workspace, const QList<int>& rows);

}  // namespace workspace
