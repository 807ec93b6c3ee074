// What lands in the .xlsx: the parts, cells, formats, merges, names, page
// set-up, the drawing anchor and the chart with its series and axes.
#include "package_reader.h"
#include "sample_workbook.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace workbook;
using namespace workbook_test;

namespace {

// Builds the sample workbook with the ru_RU locale once for the whole suite, saves it, and opens
// the saved package; every TEST_F below only reads from that one package.
class SamplePackage : public ::testing::Test {
protected:
  // The members are static raw pointers because gtest calls the suite set-up and tear-down as
  // static functions, outside any test object.
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir;
    sample_ =
        new SampleWorkbook(BuildSampleWorkbook(SheetLocale(QLocale("ru_RU")), dir_->filePath("Tervika-240918_153005")));
    package_ = new Package(dir_->filePath("Tervika-240918_153005.xlsx"));
  }
  // The package and the sample go first, and the directory goes last, because deleting the
  // directory removes the saved files.
  static void TearDownTestSuite() {
    delete package_;
    delete sample_;
    delete dir_;
  }

  // The <c> elements of a worksheet part by cell reference.
  static std::map<QString, const XmlNode*> Cells(const XmlNode& sheet) {
    std::map<QString, const XmlNode*> cells;
    // Keyed by the "r" attribute, such as "B3"; if a reference came twice, the later element would
    // replace the earlier one.
    for (const XmlNode* c : sheet.FindAll("c")) cells[c->Attr("r")] = c;
    return cells;
  }

  static QTemporaryDir* dir_;
  static SampleWorkbook* sample_;
  static Package* package_;
};

// Null until SetUpTestSuite runs.
QTemporaryDir* SamplePackage::dir_;
SampleWorkbook* SamplePackage::sample_;
Package* SamplePackage::package_;

}  // namespace

TEST_F(SamplePackage, HoldsEveryPartWithItsContentType) {
  const auto types = package_->Xml("[Content_Types].xml");
  QStringList overridden;
  // PartName values start with "/", and mid(1) drops it so they compare equal to the zip entry
  // names.
  for (const XmlNode* o : types->FindAll("Override")) overridden << o->Attr("PartName").mid(1);
  for (const char* part :
       {"xl/workbook.xml", "xl/styles.xml", "xl/sharedStrings.xml", "xl/worksheets/sheet1.xml",
        "xl/worksheets/sheet2.xml", "xl/worksheets/sheet3.xml", "xl/drawings/drawing1.xml", "xl/charts/chart1.xml"}) {
    EXPECT_TRUE(package_->Has(part)) << part;
    EXPECT_TRUE(overridden.contains(part)) << part;
  }
  // For relationship parts only their presence is checked, not a content-type override.
  for (const char* rels : {"_rels/.rels", "xl/_rels/workbook.xml.rels", "xl/worksheets/_rels/sheet1.xml.rels",
                           "xl/drawings/_rels/drawing1.xml.rels"})
    EXPECT_TRUE(package_->Has(rels)) << rels;
}

TEST_F(SamplePackage, NamesTheSheetsAndActivatesTheChartSheet) {
  const auto book = package_->Xml("xl/workbook.xml");
  QStringList names;
  for (const XmlNode* s : book->FindAll("sheet")) names << s->Attr("name");
  EXPECT_EQ(names, (QStringList{"График", "Данные", "Лист3"}));
  // "0" makes the first sheet in the list, the chart sheet, the active one.
  EXPECT_EQ(book->Find("workbookView")->Attr("activeTab"), "0");
}

TEST_F(SamplePackage, DataSheetHoldsTheBlocksWithTheirFormats) {
  const auto sheet = package_->Xml("xl/worksheets/sheet2.xml");
  const auto strings = package_->Xml("xl/sharedStrings.xml");
  const auto styles = package_->Xml("xl/styles.xml");
  std::vector<QString> texts;
  // Indexes line up with the shared strings only while each string has a single <t>, as the
  // sample's plain texts do.
  for (const XmlNode* t : strings->FindAll("t")) texts.push_back(t->text);
  const auto xfs = styles->Find("cellXfs")->FindAll("xf");
  std::map<QString, QString> numFmts;
  for (const XmlNode* f : styles->FindAll("numFmt")) numFmts[f->Attr("numFmtId")] = f->Attr("formatCode");
  const auto cells = Cells(*sheet);
  auto text = [&](const QString& ref) {
    const XmlNode* c = cells.at(ref);
    EXPECT_EQ(c->Attr("t"), "s") << ref.toStdString();
    // A cell of type "s" holds in <v> an index into the shared strings, not the text itself.
    return texts.at(c->Child("v")->text.toUInt());
  };
  auto value = [&](const QString& ref) { return cells.at(ref)->Child("v")->text.toDouble(); };
  // The "s" attribute indexes the cellXfs list, so xf gives the cell's whole format record.
  auto xf = [&](const QString& ref) { return xfs.at(cells.at(ref)->Attr("s").toUInt()); };

  EXPECT_EQ(text("A1"), "device1.txt");
  EXPECT_EQ(text("D1"), "device2.txt");
  // cells.at would throw if B1 had no <c> at all; the cell is written, only without a value.
  EXPECT_EQ(cells.at("B1")->Child("v"), nullptr) << "merged cells keep one value";
  EXPECT_EQ(text("A2"), "Дата");
  EXPECT_EQ(text("E2"), "Канал-1");
  EXPECT_EQ(text("F2"), "Канал-2");
  // Date-times are day serials: 15.5/24 is the fraction of the day at 15:30.
  EXPECT_NEAR(value("A3"), 43367 + 15.5 / 24, 1e-9);
  // D3 to D7 is four steps, and 60/1440 of a day is one hour, so the rows lie 15 minutes apart.
  EXPECT_NEAR(value("D7"), 43367 + 15.5 / 24 + 60.0 / 1440, 1e-9);
  EXPECT_EQ(value("B3"), 20.5);
  EXPECT_EQ(value("F7"), 41.25);

  EXPECT_EQ(xf("A1")->Attr("numFmtId"), "49") << "text format";
  EXPECT_EQ(xf("A1")->Attr("fontId"), "1") << "bold";
  EXPECT_EQ(xf("A1")->Attr("borderId"), "1");
  EXPECT_EQ(xf("A1")->Find("alignment")->Attr("horizontal"), "center");
  // The date format is custom, so its code is found through numFmts by id; numFmts.at would throw
  // if a built-in id had been used.
  EXPECT_EQ(numFmts.at(xf("A3")->Attr("numFmtId")), "dd\\.mm\\.yyyy hh:mm:ss");
  EXPECT_EQ(xf("B3")->Attr("fontId"), "0");
  EXPECT_EQ(xf("B3")->Attr("borderId"), "1");

  QStringList merged;
  for (const XmlNode* m : sheet->FindAll("mergeCell")) merged << m->Attr("ref");
  EXPECT_EQ(merged, (QStringList{"A1:C1", "D1:F1"}));
  std::map<QString, double> widths;
  // <col> elements are keyed by the first column of their span; column 3 isn't checked.
  for (const XmlNode* c : sheet->FindAll("col")) widths[c->Attr("min")] = c->Attr("width").toDouble();
  EXPECT_DOUBLE_EQ(widths.at("1"), 18.7109375);
  EXPECT_DOUBLE_EQ(widths.at("2"), 10.7109375);
  EXPECT_DOUBLE_EQ(widths.at("4"), 18.7109375);
}

TEST_F(SamplePackage, SharedStringsCountEveryCellThatRefersToThem) {
  int references = 0;
  // The loop stops at the first sheet number with no part, so it counts every worksheet of the
  // sample.
  for (int n = 1; package_->Has(QStringLiteral("xl/worksheets/sheet%1.xml").arg(n)); ++n) {
    const auto sheet = package_->Xml(QStringLiteral("xl/worksheets/sheet%1.xml").arg(n));
    // The bool adds one for each cell that refers to a shared string.
    for (const XmlNode* c : sheet->FindAll("c")) references += c->Attr("t") == "s";
  }
  const auto strings = package_->Xml("xl/sharedStrings.xml");
  const XmlNode* sst = strings->Find("sst");
  // "count" must equal the number of referring cells, while "uniqueCount" must equal the number of
  // distinct strings, the <si> entries.
  EXPECT_EQ(sst->Attr("count").toInt(), references);
  EXPECT_EQ(sst->Attr("uniqueCount").toInt(), int(strings->FindAll("si").size()));
  EXPECT_GT(references, int(strings->FindAll("si").size())) << "the sample repeats some texts";
}

TEST_F(SamplePackage, ChartSheetHasThePageSetUpZoomAndTheAnchoredChart) {
  const auto sheet = package_->Xml("xl/worksheets/sheet1.xml");
  const XmlNode* view = sheet->Find("sheetView");
  EXPECT_EQ(view->Attr("zoomScale"), "130");
  EXPECT_EQ(view->Attr("tabSelected"), "1");
  EXPECT_EQ(sheet->Find("selection")->Attr("activeCell"), "A1");
  const XmlNode* setup = sheet->Find("pageSetup");
  EXPECT_EQ(setup->Attr("orientation"), "landscape");
  EXPECT_EQ(setup->Attr("paperSize"), "9");
  EXPECT_EQ(sheet->Find("pageSetUpPr")->Attr("fitToPage"), "1");
  EXPECT_EQ(setup->Attr("fitToWidth"), "1");
  EXPECT_EQ(setup->Attr("fitToHeight"), "1");
  const XmlNode* margins = sheet->Find("pageMargins");
  // Margins are written in inches; multiplying by 72 gives points, so 52 points is stored as about
  // 0.7222.
  EXPECT_NEAR(margins->Attr("left").toDouble() * 72, 52, 1e-3);
  EXPECT_NEAR(margins->Attr("right").toDouble() * 72, 52, 1e-3);
  EXPECT_NEAR(margins->Attr("top").toDouble() * 72, 55, 1e-3);
  EXPECT_NEAR(margins->Attr("bottom").toDouble() * 72, 55, 1e-3);
  EXPECT_NEAR(margins->Attr("header").toDouble() * 72, 53, 1e-3);
  EXPECT_NEAR(margins->Attr("footer").toDouble() * 72, 53, 1e-3);
  EXPECT_NE(sheet->Find("drawing"), nullptr);

  // Placed in points, not on cells: a reader that sizes the columns its own
  // way still shows the chart at its size.
  const auto drawing = package_->Xml("xl/drawings/drawing1.xml");
  EXPECT_EQ(drawing->Find("xdr:twoCellAnchor"), nullptr);
  const XmlNode* anchor = drawing->Find("xdr:absoluteAnchor");
  ASSERT_NE(anchor, nullptr);
  EXPECT_EQ(anchor->Child("xdr:pos")->Attr("x"), "12700") << "left 1 point";
  EXPECT_EQ(anchor->Child("xdr:pos")->Attr("y"), "12700") << "top 1 point";
  // Sizes are in EMU, 12700 to a point: 670 points is 8509000 and 490 points is 6223000.
  EXPECT_EQ(anchor->Child("xdr:ext")->Attr("cx"), QString::number(670 * 12700));
  EXPECT_EQ(anchor->Child("xdr:ext")->Attr("cy"), QString::number(490 * 12700));
  // The graphic frame's own size must match the anchor's extent.
  const XmlNode* ext = anchor->Find("a:ext");
  EXPECT_EQ(ext->Attr("cx"), QString::number(670 * 12700));
  EXPECT_EQ(ext->Attr("cy"), QString::number(490 * 12700));
}

TEST_F(SamplePackage, ChartHasTheSeriesWithReferencesCachesLinesAndMarkers) {
  const auto chart = package_->Xml("xl/charts/chart1.xml");
  const auto groups = chart->FindAll("c:scatterChart");
  // The primary group holds the curves on the left axis and the secondary group those on the right
  // axis.
  ASSERT_EQ(groups.size(), 2u) << "primary and secondary group";
  EXPECT_EQ(groups[0]->Val("c:scatterStyle"), "smoothMarker");
  struct Expected {
    QString name, x, y, colour, marker, size, fill, line;
  } const primary[] =
      {
          {"1/device1.txt", "Данные!$A$3:$A$7", "Данные!$B$3:$B$7", "FF0000", "none", "", "", ""},
          {"1/device2.txt", "Данные!$D$3:$D$7", "Данные!$E$3:$E$7", "00AA00", "x", "9", "FFFFFF", "008800"},
      },
          secondary[] = {
              {"2/device1.txt", "Данные!$A$3:$A$7", "Данные!$C$3:$C$7", "0000FF", "circle", "7", "FFFF00", "000000"},
              {"2/device2.txt", "Данные!$D$3:$D$7", "Данные!$F$3:$F$7", "AA00AA", "square", "6", "FFCCFF", "880088"},
          };
  // A series' markers of a stroked shape in a colour of their own come once
  // more before it, markers alone, out of the legend (LibreOffice draws a
  // series' markers in its line's colour).
  auto curves = [](const XmlNode* group) {
    std::vector<const XmlNode*> kept;
    for (const XmlNode* s : group->FindAll("c:ser"))
      if (!s->Child("c:spPr")->Find("a:ln")->Child("a:noFill")) kept.push_back(s);
    return kept;
  };
  const auto copies = groups[0]->FindAll("c:ser");
  // Three series: device1's curve, then device2's marker copy, then device2's curve; the copy
  // comes first because it must precede its series.
  ASSERT_EQ(copies.size(), 3u);
  EXPECT_EQ(copies[1]->Find("c:tx")->Find("c:v")->text, "1/device2.txt");
  EXPECT_NE(copies[1]->Child("c:spPr")->Find("a:ln")->Child("a:noFill"), nullptr);
  EXPECT_EQ(copies[1]->Child("c:marker")->Val("c:symbol"), "x");
  EXPECT_EQ(copies[1]->Child("c:marker")->Child("c:spPr")->Child("a:solidFill")->Val("a:srgbClr"), "008800");
  // The copy holds index 1, the same index that the legend entry below deletes, so it stays out of
  // the legend.
  EXPECT_EQ(copies[1]->Val("c:idx"), "1");
  const XmlNode* hidden = chart->Find("c:legend")->Child("c:legendEntry");
  ASSERT_NE(hidden, nullptr);
  EXPECT_EQ(hidden->Val("c:idx"), "1");
  EXPECT_EQ(hidden->Val("c:delete"), "1");
  // The secondary markers, a circle and a square, are filled shapes, so no copies are made for
  // them.
  EXPECT_EQ(groups[1]->FindAll("c:ser").size(), 2u) << "filled shapes keep their series alone";

  auto check = [&](const XmlNode* group, const Expected* expected) {
    const auto series = curves(group);
    ASSERT_EQ(series.size(), 2u);
    for (int i = 0; i < 2; ++i) {
      const XmlNode* s = series[i];
      const Expected& e = expected[i];
      EXPECT_EQ(s->Find("c:tx")->Find("c:v")->text, e.name);
      EXPECT_EQ(s->Find("c:xVal")->Find("c:f")->text, e.x);
      EXPECT_EQ(s->Find("c:yVal")->Find("c:f")->text, e.y);
      // Rows 3 to 7 give five cached points.
      EXPECT_EQ(s->Find("c:yVal")->Val("c:ptCount"), "5");
      EXPECT_EQ(s->Find("c:yVal")->FindAll("c:pt").size(), 5u);
      EXPECT_EQ(s->Val("c:smooth"), "1");
      const XmlNode* line = s->Child("c:spPr")->Find("a:ln");
      // 19050 EMU is 1.5 points.
      EXPECT_EQ(line->Attr("w"), "19050") << "medium weight";
      EXPECT_EQ(line->Val("a:srgbClr"), e.colour) << e.name.toStdString();
      const XmlNode* marker = s->Child("c:marker");
      EXPECT_EQ(marker->Val("c:symbol"), e.marker) << e.name.toStdString();
      // Markers set to "none" have no size or colours to compare.
      if (e.size.isEmpty()) continue;
      EXPECT_EQ(marker->Val("c:size"), e.size);
      EXPECT_EQ(marker->Child("c:spPr")->Child("a:solidFill")->Val("a:srgbClr"), e.fill);
      EXPECT_EQ(marker->Child("c:spPr")->Child("a:ln")->Val("a:srgbClr"), e.line);
    }
  };
  check(groups[0], primary);
  check(groups[1], secondary);
  // Find returns the first series' x values, the dates of device1.
  const auto xCache = groups[0]->Find("c:xVal");
  EXPECT_EQ(xCache->Find("c:formatCode")->text, "dd\\.mm\\.yyyy hh:mm:ss");
  EXPECT_NEAR(xCache->FindAll("c:v")[0]->text.toDouble(), 43367 + 15.5 / 24, 1e-9);
}

TEST_F(SamplePackage, ChartHasBothValueAxesTitlesLimitsLegendAndTitle) {
  const auto chart = package_->Xml("xl/charts/chart1.xml");
  std::map<QString, const XmlNode*> axes;
  // Keyed by position plus the delete flag, such as "b0" for a visible bottom axis; two axes with
  // the same key would leave fewer than four entries and stop the test.
  for (const XmlNode* a : chart->FindAll("c:valAx")) axes[a->Val("c:axPos") + a->Val("c:delete")] = a;
  ASSERT_EQ(axes.size(), 4u);
  const XmlNode* x = axes.at("b0");
  const XmlNode* y = axes.at("l0");
  const XmlNode* y2 = axes.at("r0");
  EXPECT_TRUE(axes.count("b1")) << "the secondary x axis is hidden";

  EXPECT_NE(x->Child("c:majorGridlines"), nullptr);
  EXPECT_EQ(x->Child("c:minorGridlines"), nullptr);
  // 15/1440 of a day is 15 minutes, about 0.0104167, the same step as the data rows.
  EXPECT_NEAR(x->Val("c:majorUnit").toDouble(), 15.0 / 1440, 1e-12);
  EXPECT_EQ(x->Find("c:numFmt")->Attr("formatCode"), "dd\\.mm\\.yyyy hh:mm:ss");

  EXPECT_EQ(y->Find("a:t")->text, "Температура,°С (Кан. 1)");
  EXPECT_EQ(y->Find("c:scaling")->Val("c:min"), "10");
  EXPECT_EQ(y->Find("c:scaling")->Val("c:max"), "40");
  EXPECT_EQ(y->Val("c:majorUnit"), "2");
  // The left axis crosses the visible x axis, matched by id.
  EXPECT_EQ(y->Val("c:crossAx"), x->Val("c:axId"));

  EXPECT_EQ(y2->Find("a:t")->text, "Данные (Кан. 2)");
  EXPECT_EQ(y2->Find("c:scaling")->Child("c:min"), nullptr) << "automatic limits";
  EXPECT_EQ(y2->Child("c:majorUnit"), nullptr) << "automatic division";
  // Crossing at "max" puts the secondary value axis at the right end of the x axis.
  EXPECT_EQ(y2->Val("c:crosses"), "max");

  const XmlNode* legend = chart->Find("c:legend");
  EXPECT_EQ(legend->Val("c:legendPos"), "b");
  // DrawingML font sizes are in hundredths of a point: 800 is 8 points.
  EXPECT_EQ(legend->Find("a:defRPr")->Attr("sz"), "800");
  EXPECT_EQ(legend->Find("a:latin")->Attr("typeface"), "Arial Cyr");
  // The chain of Child calls takes the chart's own title only, never an axis title, which Find
  // could also reach.
  EXPECT_EQ(chart->Child("c:chartSpace")->Child("c:chart")->Child("c:title")->Find("a:t")->text, "Склад № 3");
  EXPECT_EQ(chart->Val("c:autoTitleDeleted"), "0");
}

// A new three-sheet workbook whose one series refers to cells of Sheet2, which holds no values.
TEST(Package, ChartWithoutTitleAndEmptySeriesIsStillComplete) {
  QTemporaryDir dir;
  Workbook book(SheetLocale(QLocale("en_US")), 3);
  auto chart = std::make_shared<chart::ChartDescription>();
  chart::Series s;
  s.xCells = {"Sheet2", 1, 3, 2};
  s.yCells = {"Sheet2", 2, 3, 2};
  chart->series.push_back(s);
  book.Sheets(1).AddChart(chart);
  book.SaveAs(dir.filePath("empty"));
  const Package package(dir.filePath("empty.xlsx"));
  const auto xml = package.Xml("xl/charts/chart1.xml");
  EXPECT_EQ(xml->Val("c:autoTitleDeleted"), "1");
  EXPECT_EQ(xml->Find("c:title"), nullptr);
  // With no values the y cache is a literal of zero points, which still keeps the series element
  // complete.
  EXPECT_EQ(xml->Find("c:yVal")->Find("c:numLit")->Val("c:ptCount"), "0");
  // Without any secondary series, only one group is written.
  EXPECT_EQ(xml->FindAll("c:scatterChart").size(), 1u);
}

// No sheet of this new workbook is named as the series asks, so the save must throw.
TEST(Package, SeriesOfAMissingSheetAreRefused) {
  QTemporaryDir dir;
  Workbook book(SheetLocale(QLocale("ru_RU")), 3);
  auto chart = std::make_shared<chart::ChartDescription>();
  chart::Series s;
  s.yCells = {"Данные", 2, 3, 4};
  chart->series.push_back(s);
  book.Sheets(1).AddChart(chart);
  EXPECT_THROW(book.SaveAs(dir.filePath("missing")), WorkbookError);
  // A refused save leaves no file behind, not even a partly written one.
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty()) << "nothing left behind";
}

// A sheet of many megabytes is made in pieces and deflated in chunks; it
// reads back whole, cell by cell.
TEST(Package, ASheetOfManyChunksReadsBackWhole) {
  QTemporaryDir dir;
  Workbook book(SheetLocale(QLocale("en_US")), 3);
  // 30000 rows of five columns, each column holding the same texts, so a value depends only on its
  // row.
  constexpr int kRows = 30000;
  QStringList texts;
  for (int row = 0; row < kRows; ++row) texts << QString::number(row * 0.25, 'f', 2);
  for (int column = 1; column <= 5; ++column)
    book.Sheets(1).Range(book.Sheets(1).Cells(1, column), book.Sheets(1).Cells(kRows, column)).SetValue(texts);
  book.SaveAs(dir.filePath("large"));
  const Package package(dir.filePath("large.xlsx"));
  const QByteArray sheet = package.Bytes("xl/worksheets/sheet1.xml");
  // 2 << 20 is 2 MiB, more than one deflate chunk.
  ASSERT_GT(sheet.size(), 2 << 20) << "several chunks";
  const auto xml = package.Xml("xl/worksheets/sheet1.xml");
  const auto values = xml->FindAll("v");
  ASSERT_EQ(values.size(), std::size_t(kRows) * 5);
  // Values come row by row, five to a row; a stride of 4999, which is 4 mod 5, moves each check to
  // a different column: i = 4999 is row 999, the fifth column, 249.75.
  for (std::size_t i = 0; i < values.size(); i += 4999) {
    const std::size_t row = i / 5;  // five values a row
    EXPECT_EQ(values[i]->text.toDouble(), double(row) * 0.25) << i;
  }
  // The last value is row 29999, that is 7499.75.
  EXPECT_EQ(values.back()->text.toDouble(), (kRows - 1) * 0.25);
}
