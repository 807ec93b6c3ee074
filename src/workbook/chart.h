// An XY scatter chart with up to two value axes: title, legend, axes and
// series. Made by Workbook::ChartsAdd as a chart sheet and moved onto a
// worksheet by Location.
#pragma once

#include "workbook/series.h"

#include <QString>
#include <optional>

namespace workbook {

class Workbook;
class Worksheet;

// A text's Characters (start and length omitted): the whole text.
class Characters {
public:
  explicit Characters(QString& text) : text_(text) {}
  QString Text() const { return text_; }
  void SetText(const QString& text) { text_ = text; }

private:
  QString& text_;
};

// Chart.ChartTitle and Axis.AxisTitle.
class ChartTitle {
public:
  QString Text() const { return text_; }
  void SetText(const QString& text) { text_ = text; }
  workbook::Characters Characters() { return workbook::Characters(text_); }

private:
  QString text_;
};

// A font of a chart element (the legend's).
class ChartFont {
public:
  double Size() const { return size_; }
  void SetSize(double points);  // 1..409
  QString Name() const { return name_; }
  void SetName(const QString& name);  // not empty
  bool Bold() const { return bold_; }
  void SetBold(bool bold) { bold_ = bold; }

private:
  double size_ = 10;
  QString name_ = "Calibri";
  bool bold_ = false;
};

class Legend {
public:
  int Position() const { return position_; }
  void SetPosition(int position);  // the xlLegendPosition... constants
  ChartFont& Font() { return font_; }
  const ChartFont& Font() const { return font_; }

private:
  int position_ = -4152;  // xlLegendPositionRight
  ChartFont font_;
};

// Axis.TickLabels: the number format of the axis' labels, linked to the
// source cells (the format of the first x value) until a format is set.
class TickLabels {
public:
  QString NumberFormat() const { return format_; }
  void SetNumberFormat(const QString& code);  // not empty; unlinks
  bool NumberFormatLinked() const { return linked_; }
  void SetNumberFormatLinked(bool v) { linked_ = v; }

private:
  QString format_ = QStringLiteral("General");
  bool linked_ = true;
};

// A value axis (xlValue) or the x axis (xlCategory, also a value axis in an
// XY chart) of the primary or secondary group. Limits and units are in
// the axis' own values (days for a date-time x axis).
class Axis {
public:
  Axis(int type, int group) : type_(type), group_(group) {}
  int Type() const { return type_; }
  int AxisGroup() const { return group_; }

  bool HasTitle() const { return hasTitle_; }
  void SetHasTitle(bool v) { hasTitle_ = v; }
  ChartTitle& AxisTitle();  // WorkbookError unless HasTitle
  const ChartTitle& AxisTitleText() const { return title_; }

  // Scale limits; setting one turns its automatic choice off. A maximum
  // not above a fixed minimum (or the reverse) is refused.
  double MinimumScale() const { return min_; }
  void SetMinimumScale(double v);
  double MaximumScale() const { return max_; }
  void SetMaximumScale(double v);
  bool MinimumScaleIsAuto() const { return minAuto_; }
  void SetMinimumScaleIsAuto(bool v) { minAuto_ = v; }
  bool MaximumScaleIsAuto() const { return maxAuto_; }
  void SetMaximumScaleIsAuto(bool v) { maxAuto_ = v; }

  // Major and minor units (> 0); setting one turns its automatic choice off.
  double MajorUnit() const { return major_; }
  void SetMajorUnit(double v);
  bool MajorUnitIsAuto() const { return majorAuto_; }
  void SetMajorUnitIsAuto(bool v) { majorAuto_ = v; }
  double MinorUnit() const { return minor_; }
  void SetMinorUnit(double v);
  bool MinorUnitIsAuto() const { return minorAuto_; }
  void SetMinorUnitIsAuto(bool v) { minorAuto_ = v; }

  bool HasMajorGridlines() const { return majorGrid_; }
  void SetHasMajorGridlines(bool v) { majorGrid_ = v; }
  bool HasMinorGridlines() const { return minorGrid_; }
  void SetHasMinorGridlines(bool v) { minorGrid_ = v; }

  workbook::TickLabels& TickLabels() { return tickLabels_; }
  const workbook::TickLabels& TickLabels() const { return tickLabels_; }

  // Where the other axis crosses this one (an x axis: where the value axis
  // stands; a value axis: where the x axis and its labels lie).
  int Crosses() const { return crosses_; }
  // xlAxisCrossesAutomatic, xlAxisCrossesMinimum, xlAxisCrossesMaximum
  void SetCrosses(int v);

private:
  int type_, group_;
  bool hasTitle_ = false;
  ChartTitle title_;
  double min_ = 0, max_ = 0, major_ = 0, minor_ = 0;
  bool minAuto_ = true, maxAuto_ = true, majorAuto_ = true, minorAuto_ = true;
  bool majorGrid_ = false, minorGrid_ = false;
  int crosses_ = -4105;
  workbook::TickLabels tickLabels_;
};

class Chart {
public:
  explicit Chart(Workbook& book);
  ~Chart();
  Chart(const Chart&) = delete;
  Chart& operator=(const Chart&) = delete;

  Workbook& Parent() const { return book_; }
  // The worksheet the chart is placed on, or nullptr for a chart sheet.
  Worksheet* Sheet() const { return sheet_; }

  const QString& Name() const { return name_; }
  void SetName(const QString& name);  // for a chart sheet: its sheet name

  int ChartType() const { return chartType_; }
  void SetChartType(int type);  // the xlXYScatter... constants

  // SetSourceData(range, xlColumns): replaces the series. The first column
  // of the range gives the x values of every series and each further
  // column one series (also an empty column). With xlRows the same by rows.
  void SetSourceData(const Range& source, int plotBy = 2);

  // Location(xlLocationAsObject, sheetName): moves the chart onto the
  // worksheet of that name and returns it (this same chart). Raises
  // WorkbookError when no worksheet has the name; the chart then stays
  // where it was.
  Chart& Location(int where, const QString& sheetName);

  bool HasLegend() const { return hasLegend_; }
  void SetHasLegend(bool v) { hasLegend_ = v; }
  workbook::Legend& Legend();  // WorkbookError unless HasLegend
  const workbook::Legend& LegendSettings() const { return legend_; }

  bool HasTitle() const { return hasTitle_; }
  void SetHasTitle(bool v) { hasTitle_ = v; }
  workbook::ChartTitle& ChartTitle();  // WorkbookError unless HasTitle
  const workbook::ChartTitle& TitleText() const { return title_; }

  // Axes(type, group). The secondary axes exist only while a series is in
  // the secondary group; asking for them otherwise raises WorkbookError.
  Axis& Axes(int type, int group = 1);
  const Axis& AxisAt(int type, int group) const;
  bool HasSecondaryAxes() const;

  SeriesList& SeriesCollection() { return series_; }
  const SeriesList& SeriesCollection() const { return series_; }

  // Smooth lines / markers drawn by default, from the chart type.
  bool SmoothLines() const;
  bool LinesShown() const;
  bool MarkersByDefault() const;

  // Used by Workbook and the file writer.
  void SetSheet(Worksheet* sheet) { sheet_ = sheet; }

private:
  Workbook& book_;
  Worksheet* sheet_ = nullptr;
  QString name_;
  int chartType_ = 73;
  bool hasLegend_ = true;
  workbook::Legend legend_;
  bool hasTitle_ = false;
  workbook::ChartTitle title_;
  Axis axes_[2][2];  // [type - 1][group - 1]
  SeriesList series_;
};

}  // namespace workbook
