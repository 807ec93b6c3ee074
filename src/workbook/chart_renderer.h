// Draws a chart with Qt Charts the way the saved workbook shows it: the x
// axis (date-time when its values carry a date format), the primary and
// secondary value axes with their titles, limits and units, smooth or
// straight lines in their colours and widths, the markers, the legend and
// the title. Used for the PDF copy; the same picture can be shown on
// screen. Needs a QApplication (QChart is a graphics widget); raises
// WorkbookError without one.
#pragma once

#include <QSizeF>
#include <memory>

QT_BEGIN_NAMESPACE
class QChart;
class QImage;
class QColor;
QT_END_NAMESPACE

namespace workbook {

class Chart;

// Scene units are pixels at 96 per inch: `points` is the chart's size in
// points, the returned chart is sized points * 96 / 72.
std::unique_ptr<QChart> RenderChart(const Chart& chart, QSizeF points);

// The picture of a marker style in its two colours (used as the series'
// marker image); a null image for xlMarkerStyleNone.
QImage MarkerImage(int style, const QColor& foreground, const QColor& background, int pixels);

}  // namespace workbook
