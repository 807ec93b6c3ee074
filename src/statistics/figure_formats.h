// Statistics: per-channel and per-day figures of the exported samples.
// The number formats the figures are shown in, on the statistics and
// journal sheets and in the printed report alike.
#pragma once

#include <QString>
#include <QVariant>

namespace statistics {

namespace figure_format {
inline const QString kText = QStringLiteral("@");
// The dots escaped, so that every reader shows them as they are.
inline const QString kDateTime = QStringLiteral("dd\\.mm\\.yyyy hh:mm:ss");
inline const QString kDay = QStringLiteral("dd\\.mm\\.yyyy");
inline const QString kTimeOfDay = QStringLiteral("hh:mm:ss");
inline const QString kDuration = QStringLiteral("[h]:mm");
inline const QString kInterval = QStringLiteral("[h]:mm:ss");
inline const QString kValue = QStringLiteral("0.00");
inline const QString kCount = QStringLiteral("0");
inline const QString kShare = QStringLiteral("0.0%");
}  // namespace figure_format

// A cell of a figure table: a text, a number, or nothing (left empty).
using FigureValue = QVariant;

}  // namespace statistics
