/*
 * Tests the per-kind chart collections of a sheet against the office's chart table and chart
 * model. Each collection counts and indexes only charts of its own kind, while names are shared by
 * the whole chart table. Further tests cover titles, legend and diagram flags, and data rows and
 * points with their bounds checks. The last test checks that an XY chart's curve colours survive
 * storing and reopening.
 */
#include "office/drawing_fixture.h"

namespace {

using namespace office;
using office_test::ChartSheetTest;

using ChartCollectionsTest = ChartSheetTest;

// Runs f and returns the message of the Exception it raises, so exact error texts can be compared.
// A call that raises nothing yields a marker that no expected message equals.
template <class F>
std::string MessageOf(F f) {
  try {
    f();
  } catch (const Exception& e) {
    return e.what();
  }
  return "(nothing raised)";
}

// The data series of a chart in the office's own chart model.
Variant SeriesOf(const Variant& sheet, const std::string& name) {
  // Walks from the named chart through its embedded document to the data series of the first chart
  // type of the first coordinate system. The result is a sequence, so Length() counts series.
  return sheet.Call("GetCharts")
      .Call("GetByName", {name})
      .Get("EmbeddedObject")
      .Call("GetFirstDiagram")
      .Call("GetCoordinateSystems")
      .Element(0)
      .Call("GetChartTypes")
      .Element(0)
      .Call("GetDataSeries");
}

TEST_F(ChartCollectionsTest, KindsAreCountedAndAddressedApart) {
  TOOBarCharts& bars = Sheet().BarCharts();
  TOOLineCharts& lines = Sheet().LineCharts();
  TOOPieCharts& pies = Sheet().PieCharts();
  TOOAreaCharts& areas = Sheet().AreaCharts();
  bars.Append("bars", {0, 4000, 10000, 6000}, {{0, 0, 0, 2, 5}}, true, false);
  // Two ranges: the x column with the first series, and the third series apart.
  lines.Append("lines", {11000, 4000, 10000, 6000}, {{0, 0, 0, 1, 5}, {0, 3, 0, 3, 5}}, true, false);

  EXPECT_EQ(bars.Count(), 1);
  EXPECT_EQ(lines.Count(), 1);
  EXPECT_EQ(pies.Count(), 0);
  // The second chart of the sheet is the first of its kind.
  EXPECT_EQ(lines.Items(0).DiagramType(), "com.sun.star.chart.XYDiagram");
  EXPECT_EQ(bars[0].DiagramType(), "com.sun.star.chart.BarDiagram");
  // The line chart's first column supplies x values, so its three columns make two series, while
  // all three bar columns are series.
  EXPECT_EQ(SeriesOf(sheet, "lines").Length(), 2u);
  EXPECT_EQ(SeriesOf(sheet, "bars").Length(), 3u);

  // Indexes are bounded by the count of that kind, so index 1 fails although the sheet holds two
  // charts.
  EXPECT_EQ(MessageOf([&] { lines.Items(1); }), "LineChart index out of bounds.");
  EXPECT_EQ(MessageOf([&] { lines.Items(-1); }), "LineChart index out of bounds.");
  EXPECT_EQ(MessageOf([&] { pies.Items(0); }), "PieChart index out of bounds.");
  // A name of another kind's chart gets a message naming the kind; an unknown name raises
  // AutomationError instead.
  EXPECT_EQ(MessageOf([&] { bars.ItemsByName("lines"); }), "Chart \"lines\" is not a bar chart.");
  EXPECT_EQ(MessageOf([&] { areas.ItemsByName("bars"); }), "Chart \"bars\" is not a area chart.");
  EXPECT_THROW(bars.ItemsByName("no such chart"), AutomationError);
  EXPECT_EQ(lines.ItemsByName("lines").DiagramType(), "com.sun.star.chart.XYDiagram");

  // The chart table's names are shared by all kinds.
  EXPECT_TRUE(pies.IsExist("bars"));
  EXPECT_EQ(MessageOf([&] {
              pies.Append("bars", {0, 0, 5000, 5000}, {{0, 1, 1, 1, 5}}, false, false);
            }),
            "Chart with specified name already exist.");
  // The refused append added nothing: the table still holds two charts.
  EXPECT_EQ(sheet.Call("GetCharts").Call("GetCount").AsInt(), 2);

  // Deleting through the bar collection frees the name in the shared table, so the line collection
  // no longer sees it.
  bars.Delete("bars");
  EXPECT_EQ(bars.Count(), 0);
  EXPECT_FALSE(lines.IsExist("bars"));
  EXPECT_EQ(lines.Count(), 1);
}

TEST_F(ChartCollectionsTest, TitlesLegendAndDiagram) {
  TOOBarCharts& bars = Sheet().BarCharts();
  bars.Append("bars", {0, 4000, 10000, 6000}, {{0, 0, 0, 2, 5}}, true, false);
  TOOBarChart& chart = bars.Items(0);
  Variant document = sheet.Call("GetCharts").Call("GetByName", {"bars"}).Get("EmbeddedObject");
  Variant diagram = document.Call("GetDiagram");

  // Upright bars are the office's "not vertical".
  chart.SetVertical(true);
  EXPECT_FALSE(diagram.Get("Vertical").AsBool());
  EXPECT_TRUE(chart.Vertical());
  chart.SetVertical(false);
  EXPECT_TRUE(diagram.Get("Vertical").AsBool());
  EXPECT_FALSE(chart.Vertical());

  chart.SetHasMainTitle(true);
  chart.MainTitle().SetText("Readings");
  // Host-order 0x000000FF reads back from the office title as 0xFF0000.
  chart.MainTitle().Font().SetColor(0x000000FF);
  chart.SetHasSubTitle(true);
  chart.SubTitle().SetText("per day");
  chart.SetHasLegend(true);
  chart.Legend().SetAlignment(olpBottom);
  chart.Legend().Line().SetColor(0x0000FF00);
  EXPECT_EQ(document.Call("GetTitle").Get("String").AsString(), "Readings");
  EXPECT_EQ(document.Call("GetTitle").Get("CharColor").AsInt(), 0xFF0000);
  EXPECT_EQ(document.Call("GetSubTitle").Get("String").AsString(), "per day");
  EXPECT_EQ(document.Call("GetLegend").Get("Alignment").AsInt(), 4);
  EXPECT_EQ(chart.Legend().Alignment(), olpBottom);
  EXPECT_EQ(chart.Legend().Line().Color(), 0x0000FF00u);
  EXPECT_EQ(chart.MainTitle().Text(), "Readings");

  chart.SetStacked(true);
  EXPECT_TRUE(diagram.Get("Stacked").AsBool());
  EXPECT_TRUE(chart.Stacked());
  chart.SetDim3D(true);
  chart.SetDeep(true);
  EXPECT_TRUE(chart.Dim3D());
  EXPECT_TRUE(chart.Deep());
  chart.SetDataSource(ocdsRows);
  EXPECT_EQ(chart.DataSource(), ocdsRows);

  TOOLineCharts& lines = Sheet().LineCharts();
  lines.Append("lines", {11000, 4000, 10000, 6000}, {{0, 0, 0, 3, 5}}, true, false);
  TOOLineChart& line = lines.Items(0);
  // The office reads "Lines" back as it was, but the series lose their lines.
  line.SetShowLines(false);
  EXPECT_EQ(SeriesOf(sheet, "lines").Element(0).Get("LineStyle").AsInt(), 0);
  line.SetSymbolSize({300, 300});
  line.SetSplineType(osptCubic);
  EXPECT_EQ(line.SymbolSize(), (TOpenSize{300, 300}));
  EXPECT_EQ(line.SplineType(), osptCubic);
}

TEST_F(ChartCollectionsTest, DataRowsAndPoints) {
  TOOBarCharts& bars = Sheet().BarCharts();
  bars.Append("bars", {0, 4000, 10000, 6000}, {{0, 0, 0, 2, 5}}, true, false);
  TOOBarChart& chart = bars.Items(0);
  const TColor red = 0x000000FF, green = 0x0000FF00;

  // Row 1, point 4: the last bar of the second series.
  chart.DataPoint(1, 4).Fill().SetColor(red);
  Variant series = SeriesOf(sheet, "bars");
  // Only point 4 of the second series takes the colour; point 1 of the same series does not.
  EXPECT_EQ(series.Element(1).Call("GetDataPointByIndex", {4}).Get("Color").AsInt(), 0xFF0000);
  EXPECT_NE(series.Element(1).Call("GetDataPointByIndex", {1}).Get("Color").AsInt(), 0xFF0000);
  EXPECT_EQ(chart.DataPoint(1, 4).Fill().Color(), red);

  // DataPoints() of a row stands for all its points, so its fill becomes the series' own colour.
  chart.DataRow(2).DataPoints().Fill().SetColor(green);
  chart.DataRow(2).DataPoints().SetLabelPlacement(odlpOutside);
  EXPECT_EQ(series.Element(2).Get("Color").AsInt(), 0x00FF00);
  EXPECT_EQ(chart.DataRow(2).DataPoints().Fill().Color(), green);

  // Three series make rows 0 to 2 valid.
  EXPECT_EQ(MessageOf([&] { chart.DataRow(3); }), "Data row index out of bounds.");
  EXPECT_EQ(MessageOf([&] { chart.DataRow(-1); }), "Data row index out of bounds.");
  // An out-of-range row passed to DataPoint reports the data point message, not the data row one.
  EXPECT_EQ(MessageOf([&] { chart.DataPoint(5, 0); }), "Data point index out of bounds.");
  // Past the last point of a row: the office would take the write and keep it for no point.
  EXPECT_EQ(MessageOf([&] { chart.DataPoint(1, 5); }), "Data point index out of bounds.");
  EXPECT_EQ(MessageOf([&] { chart.DataPoint(1, -1); }), "Data point index out of bounds.");
}

// The office draws an XY chart's curves in the series' colour and ignores "LineColor" there:
// the colour has to reach the stored file. Data row 0 holds the x values, so data row 1 is the
// first series.
TEST_F(ChartCollectionsTest, AnXYChartsCurveColourIsStored) {
  TOOLineCharts& lines = Sheet().LineCharts();
  lines.Append("lines", {0, 4000, 10000, 6000}, {{0, 0, 0, 3, 5}}, true, false);
  const TColor red = 0x000000FF, blue = 0x00FF0000;
  // Data row 1 lands on series 0 and data row 2 on series 1, as the checks on the reopened file
  // show.
  lines.Items(0).DataRow(1).DataPoints().Line().SetColor(red);
  lines.Items(0).DataPoint(2, 3).Line().SetColor(blue);
  EXPECT_EQ(lines.Items(0).DataRow(1).DataPoints().Line().Color(), red);

  office_test::TempDir dir;
  StoreCopy(dir.Path("curves.ods"));
  office_test::OpenCalc reopened;
  reopened.SetConnect(true);
  reopened.OpenDocument(dir.Path("curves.ods"), {oomHidden});
  Variant series = SeriesOf(reopened.SheetObj(0), "lines");
  // Red in host order, 0x000000FF, reads as 0xFF0000 on series 0; blue, 0x00FF0000, reads as
  // 0x0000FF on point 3 of series 1.
  EXPECT_EQ(series.Element(0).Get("Color").AsInt(), 0xFF0000);
  EXPECT_NE(series.Element(1).Get("Color").AsInt(), 0xFF0000);
  EXPECT_EQ(series.Element(1).Call("GetDataPointByIndex", {3}).Get("Color").AsInt(), 0x0000FF);
  // The wrapper on the reopened file maps series back to data rows and returns the host-order
  // colours set before storing.
  TOOLineChart& stored = reopened.Sheets().Items(0).LineCharts().Items(0);
  EXPECT_EQ(stored.DataRow(1).DataPoints().Line().Color(), red);
  EXPECT_EQ(stored.DataPoint(2, 3).Line().Color(), blue);
  reopened.CloseDocument();
}

}  // namespace
