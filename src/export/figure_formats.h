// The number formats of the statistics and journal sheets, and the text a
// cell of such a format shows, so that the printed report shows the very
// texts the sheets show.
#pragma once

#include <QChar>
#include <QString>
#include <QVariant>

namespace figure_format {
inline const QString kText = QStringLiteral("@");
inline const QString kDateTime = QStringLiteral("dd.mm.yyyy hh:mm:ss");
inline const QString kDay = QStringLiteral("dd.mm.yyyy");
inline const QString kTimeOfDay = QStringLiteral("hh:mm:ss");
inline const QString kDuration = QStringLiteral("[h]:mm");
inline const QString kInterval = QStringLiteral("[h]:mm:ss");
inline const QString kValue = QStringLiteral("0.00");
inline const QString kCount = QStringLiteral("0");
inline const QString kShare = QStringLiteral("0.0%");
}  // namespace figure_format

// A cell of a figure table: a text, a number, or nothing (left empty).
using FigureValue = QVariant;

// What a cell of `format` holding `value` shows, with `decimalPoint`; empty
// for an empty cell.
QString FigureText(const QString& format, const FigureValue& value, QChar decimalPoint);
