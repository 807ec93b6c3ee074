// Builds a small spreadsheet through the office library and stores it as .ods, .xls and .xlsx:
// a merged and formatted header, a sorted table with a named range, sized columns, and a data
// block of 100 000 cells written in one call whose header row is printed on every page.
// (The document is hidden, and the office keeps no view settings such as frozen rows for a
// hidden document.)
//
//   calc_demo [OUTPUT_DIRECTORY]     (default: the current directory)
//
// It starts a headless LibreOffice of its own and stops it at the end.

#include "office/office.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

using namespace office;

namespace {

void BuildSummary(TOOCalc& calc, TOOCalcSheet& sheet) {
  sheet.SetName("Summary");

  // A header over three columns: merged, bold, centred, on a coloured background.
  TOOCalcCellRange& header = sheet.CellRangeByName("A1:C1");
  header.SetMerge(true);
  header.SetBackColor(0x00E0C8A0);  // TColor: 0x00BBGGRR
  header.SetHoriAlignment(ohaCenter);
  header.Font().SetWeight(150);
  header.Font().SetHeight(14);
  sheet.Cell(0, 0).SetAsText("Loggers of the cold store");

  // A table, sorted by its second column (descending), with a border around it.
  sheet.CellRangeByName("A2:C6").SetAsArray({
      {std::string("Logger"), std::string("Mean, °C"), std::string("Samples")},
      {std::string("Door"), 6.8, 1440.0},
      {std::string("Back wall"), 3.9, 1440.0},
      {std::string("Shelf 2"), 5.1, 1438.0},
      {std::string("Floor"), 2.7, 1440.0},
  });
  sheet.CellRangeByName("A2:C6").Sort(true, true, {{1, false, false, osrNumeric}});
  sheet.CellRangeByName("A2:C2").Font().SetWeight(150);
  sheet.CellRangeByName("A2:C6").TableBorder().SetAll(TOpenBorderLine{0, 0, 35, 0}, otbOuterHoriVert);
  sheet.CellRangeByName("B3:B6").SetFormat(calc.NumberFormats().Add("0.0"));
  sheet.CellRangeByName("B3:B6").SetCellName("MeanTemperatures");
  sheet.Cell(0, 7).SetAsText("Warmest");
  sheet.Cell(1, 7).SetAsFormula("=MAX(MeanTemperatures)");
  sheet.Cell(1, 7).SetFormat(calc.NumberFormats().Add("0.0"));

  sheet.Columns().Items(0).SetWidth(4500);
  sheet.Columns().Items(1).SetWidth(2800);
  sheet.Columns().Items(2).SetWidth(2500);
}

void BuildData(TOOCalc& calc, TOOCalcSheet& sheet) {
  const int rows = 10000, cols = 10;
  CellArray block(rows + 1, std::vector<CellValue>(cols));
  for (int c = 0; c < cols; ++c) block[0][c] = "Channel " + std::to_string(c + 1);
  for (int r = 1; r <= rows; ++r)
    for (int c = 0; c < cols; ++c) block[r][c] = std::round((20 + 5 * std::sin(r / 100.0 + c)) * 100) / 100;
  sheet.CellRange(0, 0, cols - 1, rows).SetAsArray(block);
  sheet.CellRange(0, 0, cols - 1, 0).Font().SetWeight(150);
  for (int c = 0; c < cols; ++c) sheet.Columns().Items(c).SetWidth(2200);
  sheet.CellRange(0, 0, cols - 1, 0).SetAsTitleRows();
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path dir = argc > 1 ? argv[1] : ".";
  int result = 0;
  try {
    TOOCalc calc;
    calc.SetConnect(true);
    if (!calc.Connect()) ConnectOffice();  // raises with what was tried
    calc.OpenDocument("", {oomHidden});
    calc.SetScreenUpdating(false);
    BuildSummary(calc, calc.Sheets().Items(0));
    calc.Sheets().Insert("Data", 1, false);
    BuildData(calc, calc.Sheets().Items(1));
    calc.SetScreenUpdating(true);
    for (const char* name : {"calc_demo.ods", "calc_demo.xls", "calc_demo.xlsx"}) {
      std::string path = (dir / name).string();
      calc.SaveDocument(path, "");
      std::printf("stored %s\n", path.c_str());
    }
    calc.CloseDocument();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "calc_demo: %s\n", e.what());
    result = 1;
  }
  ShutdownOffice();
  return result;
}
