// The chart description: everything about the export's one XY chart (axes,
// series, limit lines, legend, title, where it sits and the page it is
// printed on), made once by the export. The workbook's chart part is
// written from it; the PDF copy, the PNG, the report's chart page and the
// preview are drawn from it. The values are read in place from columns of
// numbers the caller keeps alive (or hands over).
#pragma once

#include <QColor>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <cstddef>
#include <memory>
#include <vector>

namespace chart {

// `count` numbers, the i-th at byte offset i * stride from `first`. NaN is a
// missing value. `owner` keeps the storage alive when the column owns it.
struct ValueColumn {
  const double* first = nullptr;
  std::ptrdiff_t stride = sizeof(double);
  std::size_t count = 0;
  std::shared_ptr<const void> owner;

  double operator[](std::size_t i) const {
    return *reinterpret_cast<const double*>(reinterpret_cast<const char*>(first) + std::ptrdiff_t(i) * stride);
  }
  // A column that owns its numbers.
  static ValueColumn Owning(std::vector<double> values);
};

enum class MarkerShape { None, Square, Diamond, Triangle, X, Star, ShortBar, LongBar, Circle, Plus };

struct Marker {
  MarkerShape shape = MarkerShape::None;
  double sizePoints = 5;
  QColor foreground = Qt::black;  // outline
  QColor background = Qt::white;  // fill
};

enum class AxisSide { Primary = 0, Secondary = 1 };

// Where a series' values are in the workbook: rows firstRow..lastRow of
// one column of the named sheet (1-based). lastRow < firstRow: no values.
struct DataRange {
  QString sheet;
  int column = 1;
  int firstRow = 1, lastRow = 0;
  bool Empty() const { return lastRow < firstRow; }
};

struct Series {
  QString name;
  QColor colour = Qt::black;
  double widthPoints = 1.5;
  bool line = true;     // false: markers only
  bool smooth = false;  // drawn as a smooth curve through the points
  bool dashed = false;  // a dashed line (the logger's limits)
  Marker marker;
  AxisSide axis = AxisSide::Primary;
  ValueColumn x, y;
  DataRange xCells, yCells;  // the same values in the workbook
};

// Where the x axis crosses a value axis: at zero when zero is inside the
// axis' range (else at the nearer end), at its minimum or at its maximum.
enum class AxisCrossing { AutoZero, Minimum, Maximum };

// A value axis, or the x axis (the sample times as day counts).
struct Axis {
  bool shown = true;
  QString title;
  bool minimumAuto = true, maximumAuto = true, stepAuto = true;
  double minimum = 0, maximum = 0, step = 0;
  bool gridLines = false;
  // A spreadsheet number format code: "General", "dd.mm.yyyy hh:mm:ss" ...
  QString numberFormat = QStringLiteral("General");
  // The workbook's labels take the format of the values' cells (which
  // `numberFormat` then repeats for the pictures).
  bool formatFromCells = false;
  // An x axis of sample times whose labels follow its step: the date and
  // the time while the step is under a day, the date alone from a day up
  // (spreadsheet format codes). Empty: `numberFormat` whatever the step.
  QString dateTimeFormat, dateFormat;
  // Value axes: where the x axis crosses this one.
  AxisCrossing crosses = AxisCrossing::AutoZero;
};

// The page the chart is printed on: paper, orientation and margins (in
// points), the header and footer margins, and the page's name (the chart
// sheet's, the PDF copy's title).
struct Page {
  QPageLayout layout{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(50.4, 54, 50.4, 54),
                     QPageLayout::Point};
  double headerMargin = 21.6, footerMargin = 21.6;
  QString name;
};

struct ChartDescription {
  QString name;  // of the chart object in the workbook
  QRectF place;  // on its sheet's page, in points from the top left
  Page page;
  QString title;  // empty: none
  bool legend = true;
  QString legendFamily = QStringLiteral("Arial");
  double legendPoints = 8;
  Axis x;
  Axis y[2];  // primary (left), secondary (right)
  // In legend order (the primary axis' series, then the secondary axis',
  // each in the order they were added); drawn last to first, so that the
  // first is on top. The legend lies below the plot area.
  std::vector<Series> series;

  bool HasSecondary() const;
  // Whether the x values are sample times (the x axis has a date format,
  // or labels that follow the step).
  bool TimeAxis() const;
};

}  // namespace chart
