// What the chart renderer draws: the title, the legend, the time (x) axis,
// up to two value axes and the series with their styles (the logger's limits
// are dashed series). The values are read in place from columns of numbers
// the caller keeps alive (or hands over).
#pragma once

#include <QColor>
#include <QString>
#include <cstddef>
#include <memory>
#include <vector>

namespace chartview {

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
  // An x axis of sample times whose labels follow its step: the date and
  // the time while the step is under a day, the date alone from a day up
  // (spreadsheet format codes). Empty: `numberFormat` whatever the step.
  QString dateTimeFormat, dateFormat;
  // Value axes: where the x axis crosses this one.
  AxisCrossing crosses = AxisCrossing::AutoZero;
};

struct ChartModel {
  QString title;  // empty: none
  bool legend = true;
  QString legendFamily = QStringLiteral("Arial");
  double legendPoints = 8;
  Axis x;
  Axis y[2];  // primary (left), secondary (right)
  std::vector<Series> series;

  bool HasSecondary() const;
  // Whether the x values are sample times (the x axis has a date format,
  // or labels that follow the step).
  bool TimeAxis() const;
};

}  // namespace chartview
