/*
 * Implements chart series: references to worksheet cells, the series line border, a series'
 * checked settings, and the chart's one-based list of series. Setters check their argument and
 * throw WorkbookError before storing. A reference is parsed from an R1C1 formula, resolved to a
 * worksheet of the chart's workbook, and read back as A1 text or as numbers.
 */
#include "workbook/series.h"

#include "workbook/application.h"
#include "workbook/cell_reference.h"
#include "workbook/chart.h"
#include "workbook/constants.h"
#include "workbook/workbook.h"
#include "workbook/workbook_error.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace workbook {

QString SeriesReference::Formula() const {
  if (!sheet) return {};
  CellBlock shown = block;
  // An empty block is shown as its first cell alone, so the formula still names a valid cell.
  if (shown.Empty()) shown.lastRow = shown.firstRow, shown.lastColumn = shown.firstColumn;
  return FormulaSheetName(sheet->Name()) + '!' + A1Address(shown, true);
}

std::vector<double> SeriesReference::Numbers() const {
  std::vector<double> numbers;
  if (!sheet || block.Empty()) return numbers;
  numbers.reserve(std::size_t(block.Rows()) * std::size_t(block.Columns()));
  const CellStore& cells = sheet->Cells();
  for (int col = block.firstColumn; col <= block.lastColumn; ++col)
    for (int row = block.firstRow; row <= block.lastRow; ++row) {
      const auto cell = cells.Find(row, col);
      // Cells are read column by column. A missing or non-numeric cell becomes NaN, so each value
      // keeps its position.
      numbers.push_back(cell && cell->kind == CellKind::Number ? cell->number
                                                               : std::numeric_limits<double>::quiet_NaN());
    }
  return numbers;
}

void SeriesBorder::SetWeight(int weight) {
  if (weight != xlHairline && weight != xlThin && weight != xlMedium && weight != xlThick)
    throw WorkbookError(QString("Border.Weight: %1 is not one of xlHairline, xlThin, xlMedium, xlThick").arg(weight));
  weight_ = weight;
}

void SeriesBorder::SetLineStyle(int style) {
  if (style != xlContinuous && style != xlDash)
    throw WorkbookError(QString("Border.LineStyle: %1 is not one of xlContinuous, xlDash").arg(style));
  lineStyle_ = style;
}

// Hairline 0.25, medium 1.5, thick 2.25. xlThin and any other stored value give 0.75 points.
double SeriesBorder::WidthPoints() const {
  switch (weight_) {
    case xlHairline:
      return 0.25;
    case xlMedium:
      return 1.5;
    case xlThick:
      return 2.25;
    default:
      return 0.75;
  }
}

// A new series gets automatic markers only when the chart shows markers by default.
Series::Series(Chart& chart)
    : chart_(chart), markerStyle_(chart.MarkersByDefault() ? xlMarkerStyleAutomatic : xlMarkerStyleNone) {}

namespace {

SeriesReference ReadReference(const char* what, const Chart& chart, const QString& formula) {
  const auto parsed = ParseR1C1Formula(formula);
  if (!parsed)
    throw WorkbookError(QString("Series.%1: \"%2\" is not a reference such as =Sheet2!R3C4:R120C4").arg(what, formula));
  Worksheet* sheet = chart.Parent().SheetByName(parsed->sheet);
  if (!sheet)
    throw WorkbookError(QString("Series.%1: \"%2\" names the sheet \"%3\", which the workbook does not have")
                            .arg(what, formula, parsed->sheet));
  const CellBlock& b = parsed->block;
  // A series must be one row or one column. A single cell passes both tests.
  if (b.firstColumn != b.lastColumn && b.firstRow != b.lastRow)
    throw WorkbookError(
        QString("Series.%1: \"%2\" spans several rows and columns; a series takes one column or one row")
            .arg(what, formula));
  return SeriesReference{sheet, b};
}

}  // namespace

void Series::SetXValues(const QString& formula) { x_ = ReadReference("XValues", chart_, formula); }
void Series::SetValues(const QString& formula) { y_ = ReadReference("Values", chart_, formula); }

void Series::SetAxisGroup(int group) {
  if (group != xlPrimary && group != xlSecondary)
    throw WorkbookError(
        QString("Series \"%1\".AxisGroup: %2 is neither xlPrimary (1) nor xlSecondary (2)").arg(name_).arg(group));
  axisGroup_ = group;
}

void Series::SetMarkerStyle(int style) {
  static const int kStyles[] = {xlMarkerStyleAutomatic, xlMarkerStyleNone,   xlMarkerStyleSquare, xlMarkerStyleDiamond,
                                xlMarkerStyleTriangle,  xlMarkerStyleX,      xlMarkerStyleStar,   xlMarkerStyleDot,
                                xlMarkerStyleDash,      xlMarkerStyleCircle, xlMarkerStylePlus};
  if (std::find(std::begin(kStyles), std::end(kStyles), style) == std::end(kStyles))
    throw WorkbookError(QString("Series \"%1\".MarkerStyle: %2 is not a marker style").arg(name_).arg(style));
  markerStyle_ = style;
}

void Series::SetMarkerSize(int size) {
  if (size < 2 || size > 72)
    throw WorkbookError(QString("Series \"%1\".MarkerSize: %2 is outside 2 to 72").arg(name_).arg(size));
  markerSize_ = size;
}

void Series::SetMarkerForegroundColor(RgbColor color) {
  // Keeps the low 24 bits, so 0x12345678 is stored as 0x345678.
  markerForeground_ = color & 0xFFFFFFu;
  markerForegroundSet_ = true;
}

void Series::SetMarkerBackgroundColor(RgbColor color) {
  markerBackground_ = color & 0xFFFFFFu;
  markerBackgroundSet_ = true;
}

// Removing from the list destroys this series, so it must not be used after Delete returns.
void Series::Delete() { chart_.SeriesCollection().Remove(*this); }

Series& SeriesList::Item(int index) {
  // The index is one-based: with 3 series, 1..3 are valid and 0 or 4 throws.
  if (index < 1 || index > Count())
    throw WorkbookError(QString("SeriesCollection(%1): the chart has %2 series").arg(index).arg(Count()));
  return *items_[index - 1];
}

// Delegates to the non-const overload, which only reads the list.
const Series& SeriesList::Item(int index) const { return const_cast<SeriesList*>(this)->Item(index); }

Series& SeriesList::NewSeries() {
  items_.push_back(std::make_unique<Series>(chart_));
  Series& s = *items_.back();
  // Count already includes the new series, so the first series gets the locale's default name for
  // 1.
  s.SetName(chart_.Parent().Parent().Locale().DefaultSeriesName(Count()));
  return s;
}

// Matches by address. A series not in the list leaves the list unchanged.
void SeriesList::Remove(const Series& series) {
  for (auto it = items_.begin(); it != items_.end(); ++it)
    if (it->get() == &series) {
      // Erasing the unique_ptr destroys the Series.
      items_.erase(it);
      return;
    }
}

}  // namespace workbook
