/*
 * Opens one hidden spreadsheet shared by all tests of the suite and cleans its first sheet before
 * each test. The static calc is valid only between SetUpTestSuite, which opens it, and
 * TearDownTestSuite, which closes and frees it. ShapePageTest::SetUp empties the draw page.
 * ChartSheetTest::SetUp runs that first, then removes every chart and writes a fixed data block.
 */
#include "office/drawing_fixture.h"

namespace office_test {

OpenCalc* ShapePageTest::calc = nullptr;

void ShapePageTest::SetUpTestSuite() {
  calc = new OpenCalc;
  calc->SetConnect(true);
  calc->OpenDocument("", {office::oomHidden});
}

void ShapePageTest::TearDownTestSuite() {
  calc->CloseDocument();
  delete calc;
  calc = nullptr;
}

void ShapePageTest::StoreCopy(const std::string& path, const std::string& filter) {
  office::Variant sm = office::CreateServiceManager();
  office::Variant properties(std::vector<office::Variant>{office::MakePropertyValue(sm, "FilterName", filter),
                                                          office::MakePropertyValue(sm, "Overwrite", true)});
  calc->Document().Call("StoreToURL", {office::FileNameToURL(path), properties});
}

void ShapePageTest::SetUp() {
  page = calc->SheetObj(0).Call("GetDrawPage");
  while (page.Call("GetCount").AsInt() > 0) page.Call("Remove", {page.Call("GetByIndex", {0})});
}

void ChartSheetTest::SetUp() {
  ShapePageTest::SetUp();
  sheet = calc->SheetObj(0);
  office::Variant charts = sheet.Call("GetCharts");
  while (charts.Call("GetCount").AsInt() > 0)
    charts.Call("RemoveByName", {charts.Call("GetByIndex", {0}).Call("GetName")});
  const char* headers[] = {"x", "first", "second", "third"};
  for (int32_t col = 0; col < 4; ++col) {
    sheet.Call("GetCellByPosition", {col, 0}).Call("SetString", {headers[col]});
    // Rows 1 to 5 hold the row number in column A and row*(col+1)%7+col in the others. For
    // example, row 2 in column B gives 2*2%7+1 = 5.
    for (int32_t row = 1; row <= 5; ++row)
      sheet.Call("GetCellByPosition", {col, row})
          .Call("SetValue", {col == 0 ? double(row) : double(row * (col + 1) % 7 + col)});
  }
}

}  // namespace office_test
