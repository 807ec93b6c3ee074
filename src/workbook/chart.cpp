/*
 * Holds the settings of an XY scatter chart and checks each value as it is set, throwing
 * WorkbookError and keeping the old value when a check fails. Chart owns a 2x2 grid of axes, a
 * legend, a title and a SeriesList. SetSourceData rebuilds the series from a range, and
 * SetChartType rewrites their marker styles. Location moves the chart's ownership from the
 * workbook's chart sheets or a worksheet onto another worksheet's ChartObjects. The secondary axes
 * are always stored, but Axes hands them out only while some series is in the secondary group.
 */
#include "workbook/chart.h"

#include "workbook/application.h"
#include "workbook/constants.h"
#include "workbook/range.h"
#include "workbook/workbook.h"
#include "workbook/workbook_error.h"
#include "workbook/worksheet.h"

namespace workbook {

void ChartFont::SetSize(double points) {
  // The test is written as a negated range so that NaN, which fails both comparisons, is refused
  // too.
  if (!(points >= 1 && points <= 409)) throw WorkbookError(QString("Font.Size: %1 is outside 1 to 409").arg(points));
  size_ = points;
}

void ChartFont::SetName(const QString& name) {
  if (name.trimmed().isEmpty()) throw WorkbookError("Font.Name: the font name is empty");
  name_ = name;
}

void Legend::SetPosition(int position) {
  if (position != xlLegendPositionBottom && position != xlLegendPositionCorner && position != xlLegendPositionLeft &&
      position != xlLegendPositionRight && position != xlLegendPositionTop)
    throw WorkbookError(QString("Legend.Position: %1 is not a legend position").arg(position));
  position_ = position;
}

void TickLabels::SetNumberFormat(const QString& code) {
  if (code.trimmed().isEmpty()) throw WorkbookError("TickLabels.NumberFormat: the format is empty");
  format_ = code;
  // Unlinking makes the chart model use this format instead of the format of the first x cell.
  linked_ = false;
}

ChartTitle& Axis::AxisTitle() {
  if (!hasTitle_) throw WorkbookError("Axis.AxisTitle: the axis has no title (set HasTitle first)");
  return title_;
}

void Axis::SetMinimumScale(double v) {
  // The minimum is checked only against a fixed maximum; while the maximum is automatic, any
  // minimum is kept. With a fixed maximum of 10, SetMinimumScale(10) throws and 9.5 is accepted.
  if (!maxAuto_ && !(v < max_))
    throw WorkbookError(QString("Axis.MinimumScale: %1 is not below the maximum %2").arg(v).arg(max_));
  min_ = v;
  minAuto_ = false;
}

void Axis::SetMaximumScale(double v) {
  if (!minAuto_ && !(v > min_))
    throw WorkbookError(QString("Axis.MaximumScale: %1 is not above the minimum %2").arg(v).arg(min_));
  max_ = v;
  maxAuto_ = false;
}

void Axis::SetMajorUnit(double v) {
  if (!(v > 0)) throw WorkbookError(QString("Axis.MajorUnit: %1 is not above 0").arg(v));
  major_ = v;
  majorAuto_ = false;
}

void Axis::SetMinorUnit(double v) {
  if (!(v > 0)) throw WorkbookError(QString("Axis.MinorUnit: %1 is not above 0").arg(v));
  minor_ = v;
  minorAuto_ = false;
}

void Axis::SetCrosses(int v) {
  if (v != xlAxisCrossesAutomatic && v != xlAxisCrossesMinimum && v != xlAxisCrossesMaximum)
    throw WorkbookError(QString("Axis.Crosses: %1 is not one of xlAxisCrossesAutomatic, xlAxisCrossesMinimum, "
                                "xlAxisCrossesMaximum")
                            .arg(v));
  crosses_ = v;
}

Chart::Chart(Workbook& book)
    : book_(book),
      axes_{{Axis(xlCategory, xlPrimary), Axis(xlCategory, xlSecondary)},
            {Axis(xlValue, xlPrimary), Axis(xlValue, xlSecondary)}},
      series_(*this) {
  // The initializer above must keep the [type - 1][group - 1] order, category row first, for this
  // index to reach the primary value axis. That axis is the only one with major gridlines by
  // default.
  axes_[xlValue - 1][xlPrimary - 1].SetHasMajorGridlines(true);
}

Chart::~Chart() = default;

void Chart::SetName(const QString& name) {
  if (name.trimmed().isEmpty() || name.size() > 31)
    throw WorkbookError(QString("Chart.Name: \"%1\" must have 1 to 31 characters").arg(name));
  // Only a chart sheet's name must differ from the workbook's sheet names; an embedded chart's
  // name is not checked against them.
  if (!sheet_ && book_.SheetByName(name))
    throw WorkbookError(QString("Chart.Name: the workbook already has a sheet named \"%1\"").arg(name));
  name_ = name;
}

void Chart::SetChartType(int type) {
  if (type != xlXYScatter && type != xlXYScatterSmooth && type != xlXYScatterSmoothNoMarkers &&
      type != xlXYScatterLines && type != xlXYScatterLinesNoMarkers)
    throw WorkbookError(QString("Chart.ChartType: type %1 is not supported; only XY scatter charts are").arg(type));
  chartType_ = type;
  // Every existing series gets the new type's default marker style, so markers set earlier on a
  // series are replaced.
  for (int i = 1; i <= series_.Count(); ++i)
    series_.Item(i).SetMarkerStyle(MarkersByDefault() ? xlMarkerStyleAutomatic : xlMarkerStyleNone);
}

bool Chart::SmoothLines() const { return chartType_ == xlXYScatterSmooth || chartType_ == xlXYScatterSmoothNoMarkers; }
bool Chart::LinesShown() const { return chartType_ != xlXYScatter; }
bool Chart::MarkersByDefault() const {
  return chartType_ != xlXYScatterSmoothNoMarkers && chartType_ != xlXYScatterLinesNoMarkers;
}

void Chart::SetSourceData(const Range& source, int plotBy) {
  if (plotBy != xlColumns && plotBy != xlRows)
    throw WorkbookError(
        QString("Chart.SetSourceData: orientation %1 is neither xlRows (1) nor xlColumns (2)").arg(plotBy));
  Worksheet& sheet = source.Parent();
  if (&sheet.Parent() != &book_) throw WorkbookError("Chart.SetSourceData: the range belongs to another workbook");
  const CellBlock& b = source.Block();
  // Each line of the block: a column (by columns) or a row (by rows).
  auto line = [&](int i) {
    return plotBy == xlColumns ? CellBlock{b.firstRow, b.firstColumn + i, b.lastRow, b.firstColumn + i}
                               : CellBlock{b.firstRow + i, b.firstColumn, b.firstRow + i, b.lastColumn};
  };
  const int lines = plotBy == xlColumns ? b.Columns() : b.Rows();
  // This is reached only after both checks, so a refused call leaves the old series in place.
  series_.Clear();
  // A one-line block has no x line, so its single series gets values only, and the chart model
  // numbers its points 1, 2, 3 and so on.
  if (lines == 1) {
    series_.NewSeries().SetValuesReference(SeriesReference{&sheet, line(0)});
    return;
  }
  // For B2:D10 by columns, lines is 3. That gives one series with x in B2:B10 and values in
  // C2:C10, and another with the same x and values in D2:D10.
  for (int i = 1; i < lines; ++i) {
    Series& s = series_.NewSeries();
    s.SetXReference(SeriesReference{&sheet, line(0)});
    s.SetValuesReference(SeriesReference{&sheet, line(i)});
  }
}

Chart& Chart::Location(int where, const QString& sheetName) {
  if (where != xlLocationAsObject)
    throw WorkbookError(
        QString("Chart.Location: placement %1 is not supported, only xlLocationAsObject (2)").arg(where));
  // The target is looked up before anything is removed, so an unknown name leaves the chart where
  // it was.
  Worksheet* target = book_.SheetByName(sheetName);
  if (!target) throw WorkbookError(QString("Chart.Location: the workbook has no sheet named \"%1\"").arg(sheetName));
  if (target == sheet_) return *this;
  // Ownership moves without destroying the chart, so *this stays valid. The new ChartObject starts
  // at the default position and size, not the old one's.
  std::unique_ptr<Chart> self = sheet_ ? sheet_->ChartObjects().Remove(*this) : book_.TakeChartSheet(*this);
  target->ChartObjects().Add(std::move(self));
  sheet_ = target;
  return *this;
}

workbook::Legend& Chart::Legend() {
  // The legend's settings are kept while HasLegend is false and can still be read through
  // LegendSettings.
  if (!hasLegend_) throw WorkbookError("Chart.Legend: the chart has no legend (set HasLegend first)");
  return legend_;
}

workbook::ChartTitle& Chart::ChartTitle() {
  if (!hasTitle_) throw WorkbookError("Chart.ChartTitle: the chart has no title (set HasTitle first)");
  return title_;
}

bool Chart::HasSecondaryAxes() const {
  // This is derived from the series on each call, so moving the last series off xlSecondary hides
  // the secondary axes again.
  for (int i = 1; i <= series_.Count(); ++i)
    if (series_.Item(i).AxisGroup() == xlSecondary) return true;
  return false;
}

Axis& Chart::Axes(int type, int group) {
  if (type != xlCategory && type != xlValue)
    throw WorkbookError(QString("Chart.Axes: axis type %1 is neither xlCategory (1) nor xlValue (2)").arg(type));
  if (group != xlPrimary && group != xlSecondary)
    throw WorkbookError(QString("Chart.Axes: axis group %1 is neither xlPrimary (1) nor xlSecondary (2)").arg(group));
  if (group == xlSecondary && !HasSecondaryAxes())
    throw WorkbookError("Chart.Axes: the chart has no secondary axes; put a series on xlSecondary first");
  return axes_[type - 1][group - 1];
}

// Skips every check that Axes makes, the secondary-axes rule included, so const readers can use
// it; type and group must already be 1 or 2.
const Axis& Chart::AxisAt(int type, int group) const { return axes_[type - 1][group - 1]; }

}  // namespace workbook
