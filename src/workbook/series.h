// One series of an XY chart: its name, where its x and y values come from,
// its axis group, line and markers.
#pragma once

#include "workbook/worksheet.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace workbook {

class Chart;
using RgbColor = std::uint32_t;  // Windows colour: red in the low byte

// Where a series takes its values: a one-column (or one-row) block of a
// worksheet. The reference follows the worksheet, so renaming the sheet
// later renames it in the saved formula. An empty block gives no points.
struct SeriesReference {
  Worksheet* sheet = nullptr;
  CellBlock block;
  bool Set() const { return sheet != nullptr; }
  // "Лист2!$D$3:$D$120" with the sheet's current name, quoted if needed.
  QString Formula() const;
  // The numbers of the referenced cells in order; an empty or text cell
  // gives no number (NaN).
  std::vector<double> Numbers() const;
};

// Series.Border: the series line.
class SeriesBorder {
public:
  RgbColor Color() const { return color_; }
  void SetColor(RgbColor color) {
    color_ = color & 0xFFFFFFu;
    colorSet_ = true;
  }
  bool ColorSet() const { return colorSet_; }
  int Weight() const { return weight_; }
  void SetWeight(int weight);  // xlHairline, xlThin, xlMedium, xlThick
  // The weight as a line width in points.
  double WidthPoints() const;
  int LineStyle() const { return lineStyle_; }
  void SetLineStyle(int style);  // xlContinuous or xlDash

private:
  RgbColor color_ = 0;
  bool colorSet_ = false;
  int weight_ = 2;     // xlThin
  int lineStyle_ = 1;  // xlContinuous
};

class Series {
public:
  explicit Series(Chart& chart);

  Chart& Parent() const { return chart_; }

  const QString& Name() const { return name_; }
  void SetName(const QString& name) { name_ = name; }

  // XValues / Values as R1C1 formula texts: "=Лист2!R3C4:R120C4" (sheet
  // name quoted with apostrophes when it needs it). The sheet must exist
  // in the chart's workbook; a block whose last row is above its first
  // gives an empty series. Raises WorkbookError for any other text.
  void SetXValues(const QString& formula);
  void SetValues(const QString& formula);
  const SeriesReference& XValues() const { return x_; }
  const SeriesReference& Values() const { return y_; }
  void SetXReference(const SeriesReference& ref) { x_ = ref; }
  void SetValuesReference(const SeriesReference& ref) { y_ = ref; }

  int AxisGroup() const { return axisGroup_; }
  void SetAxisGroup(int group);  // xlPrimary, xlSecondary

  SeriesBorder& Border() { return border_; }
  const SeriesBorder& Border() const { return border_; }

  int MarkerStyle() const { return markerStyle_; }
  void SetMarkerStyle(int style);  // the xlMarkerStyle... constants
  int MarkerSize() const { return markerSize_; }
  void SetMarkerSize(int size);  // 2..72
  RgbColor MarkerForegroundColor() const { return markerForeground_; }
  void SetMarkerForegroundColor(RgbColor color);
  RgbColor MarkerBackgroundColor() const { return markerBackground_; }
  void SetMarkerBackgroundColor(RgbColor color);
  // Whether each marker colour was set; an unset one follows the line.
  bool MarkerForegroundColorSet() const { return markerForegroundSet_; }
  bool MarkerBackgroundColorSet() const { return markerBackgroundSet_; }

  // Removes the series from its chart; the object is destroyed.
  void Delete();

private:
  Chart& chart_;
  QString name_;
  SeriesReference x_, y_;
  int axisGroup_ = 1;
  SeriesBorder border_;
  int markerStyle_;
  int markerSize_ = 5;
  RgbColor markerForeground_ = 0, markerBackground_ = 0;
  bool markerForegroundSet_ = false, markerBackgroundSet_ = false;
};

// Chart.SeriesCollection.
class SeriesList {
public:
  explicit SeriesList(Chart& chart) : chart_(chart) {}
  int Count() const { return int(items_.size()); }
  Series& Item(int index);  // 1-based; WorkbookError outside 1..Count
  const Series& Item(int index) const;
  // A new empty series at the end, named by the locale ("Ряд3"/"Series3").
  Series& NewSeries();
  void Remove(const Series& series);
  void Clear() { items_.clear(); }

private:
  Chart& chart_;
  std::vector<std::unique_ptr<Series>> items_;
};

}  // namespace workbook
