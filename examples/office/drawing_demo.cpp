// Draws shapes and charts on a spreadsheet through the office library: a titled rectangle, an
// ellipse, a measure line and a picture beside a data block, a bar chart and a line chart over
// that block with one data row and one data point coloured. Stores the sheet as .ods and .xlsx
// and as a PDF to look at, then reopens both spreadsheets and reports what each holds.
//
//   office_drawing_demo OUTPUT_DIRECTORY

#include "office/office.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

using namespace office;

namespace {

// The colours are written as 0x00BBGGRR, so red sits in the lowest byte and green in the middle
// byte.
const TColor kRed = 0x000000FF;
const TColor kGreen = 0x0000A000;
const TColor kSky = 0x00F0C080;
const TColor kSand = 0x0080D0F0;

// Cell takes the column first and then the row. Row 0 holds the three headers, and rows 1 to 7
// hold one day each, so the block is 3 columns by 8 rows.
void FillData(TOOCalcSheet& sheet) {
  const char* headers[] = {"Day", "Indoor", "Outdoor"};
  for (int col = 0; col < 3; ++col) sheet.Cell(col, 0).SetAsText(headers[col]);
  for (int day = 1; day <= 7; ++day) {
    sheet.Cell(0, day).SetAsNumber(day);
    sheet.Cell(1, day).SetAsNumber(20 + 2 * std::sin(day));
    sheet.Cell(2, day).SetAsNumber(8 + 5 * std::cos(day / 2.0));
  }
}

// A small picture of our own: a sun over a hill.
std::string WritePicture(const std::filesystem::path& dir) {
  // The name contains a space, which checks that a picture path with a space loads.
  std::string path = (dir / "sun over hill.svg").string();
  // The stream is a temporary, so it is flushed and closed at the end of this statement, and the
  // file is complete before its path is returned.
  std::ofstream(path) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"90\">"
                         "<rect width=\"120\" height=\"90\" fill=\"#bfe3ff\"/>"
                         "<circle cx=\"85\" cy=\"28\" r=\"16\" fill=\"#ffc000\"/>"
                         "<ellipse cx=\"45\" cy=\"95\" rx=\"70\" ry=\"40\" fill=\"#4a9a3a\"/></svg>";
  return path;
}

void DrawShapes(TOOCalcSheet& sheet, const std::string& picture) {
  TOORectangleShapes& rectangles = sheet.RectangleShapes();
  rectangles.Append(8500, 500, 7000, 1800, "Title box");
  // The shape is looked up by the name it was given in Append.
  TOORectangleShape& box = rectangles.ItemsByName("Title box");
  box.SetCornerRadius(300);
  box.Fill().SetColor(kSky);
  box.Line().SetColor(0x00804000);
  box.Line().SetWidth(50);
  box.Shadow().SetEnable(true);
  box.Shadow().SetXDistance(150);
  box.Shadow().SetYDistance(150);
  TOOShapeCursor& title = box.Text().Cursor();
  title.SetText("Weekly temperatures");
  // Going to the start and then extending to the end covers the whole title, so the font settings
  // that follow apply to all of it.
  title.GotoStart(false);
  title.GotoEnd(true);
  title.Font().SetHeight(16);
  title.Font().SetWeight(150);

  TOOEllipseShapes& ellipses = sheet.EllipseShapes();
  ellipses.Append(16500, 500, 2500, 1800, "Marker");
  // On a new sheet the ellipse just appended is the only one, so index 0 is that ellipse.
  ellipses.Items(0).Fill().SetColor(kSand);

  TOOMeasureShapes& measures = sheet.MeasureShapes();
  measures.Append(8500, 2800, 7000, 600, "Box width");
  TOOMeasureShape& measure = measures.Items(0);
  // The ends match the title box's left and right edges: 8500 and 8500 + 7000 = 15500. The line
  // shows the box's width.
  measure.SetStartPosition({8500, 3000});
  measure.SetEndPosition({15500, 3000});
  measure.SetShowUnit(true);

  TOOGraphicShapes& graphics = sheet.GraphicShapes();
  graphics.Append(19500, 500, 3200, 2400, "Picture");
  // This loads the SVG that WritePicture wrote into the output directory.
  graphics.Items(0).LoadFromFile(picture);
}

void AddCharts(TOOCalcSheet& sheet) {
  // This is the block FillData wrote: the header row and the seven days over three columns. Both
  // charts use it.
  TOpenRangeAddresses block{{0, 0, 0, 2, 7}};

  TOOBarCharts& bars = sheet.BarCharts();
  bars.Append("Bars", {500, 4500, 11000, 7500}, block, true, false);
  TOOBarChart& bar = bars.ItemsByName("Bars");
  bar.SetHasMainTitle(true);
  bar.MainTitle().SetText("Daily readings");
  bar.SetHasLegend(true);
  bar.Legend().SetAlignment(olpBottom);
  // This colours one whole data row, and the next line colours a single point in another row, so
  // the stored charts carry both kinds of override.
  bar.DataRow(1).DataPoints().Fill().SetColor(kGreen);
  bar.DataPoint(2, 4).Fill().SetColor(kRed);

  TOOLineCharts& lines = sheet.LineCharts();
  lines.Append("Lines", {12000, 4500, 11000, 7500}, block, true, false);
  TOOLineChart& line = lines.Items(0);
  line.SetHasMainTitle(true);
  line.MainTitle().SetText("Indoor and outdoor");
  line.DataRow(1).DataPoints().Line().SetColor(kRed);
  line.DataRow(1).DataPoints().Line().SetWidth(60);
}

// A separate TOOCalc opens the stored file, so the counts show what the format kept after the
// round trip rather than what is still in memory.
void Report(const std::string& path) {
  TOOCalc calc;
  calc.SetConnect(true);
  calc.OpenDocument(path, {oomHidden});
  TOOCalcSheet& sheet = calc.Sheets().Items(0);
  std::printf("%s: %d rectangle, %d ellipse, %d measure, %d picture; %d bar chart, %d line chart\n", path.c_str(),
              sheet.RectangleShapes().Count(), sheet.EllipseShapes().Count(), sheet.MeasureShapes().Count(),
              sheet.GraphicShapes().Count(), sheet.BarCharts().Count(), sheet.LineCharts().Count());
  calc.CloseDocument();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argv[0]);
    return 2;
  }
  // The path is made absolute so that the office process receives a full path for every file it
  // writes or reads.
  std::filesystem::path dir = std::filesystem::absolute(argv[1]);
  try {
    std::filesystem::create_directories(dir);
    TOOCalc calc;
    calc.SetConnect(true);
    if (!calc.Connect()) {
      std::fprintf(stderr, "LibreOffice could not be reached or started\n");
      return 1;
    }
    calc.OpenDocument("", {oomHidden});
    TOOCalcSheet& sheet = calc.Sheets().Items(0);
    FillData(sheet);
    DrawShapes(sheet, WritePicture(dir));
    AddCharts(sheet);
    // The PDF is exported while the document is still open, before the two saves.
    calc.ExportToPDF((dir / "drawing.pdf").string());
    calc.SaveDocument((dir / "drawing.xlsx").string(), "");
    calc.SaveDocument((dir / "drawing.ods").string(), "");
    calc.CloseDocument();
    // Report is called only after CloseDocument, so each stored file is opened on its own.
    Report((dir / "drawing.ods").string());
    Report((dir / "drawing.xlsx").string());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    // The office is shut down on the error path as well as on success.
    ShutdownOffice();
    return 1;
  }
  ShutdownOffice();
  return 0;
}
