#pragma once

#include "office/calc_fixture.h"

#include <string>

namespace office_test {

// A hidden spreadsheet whose first sheet's draw page is emptied before every test.
class ShapePageTest : public ::testing::Test {
protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;

  // The first sheet of the document.
  static office::TOOCalcSheet& Sheet() { return calc->Sheets().Items(0); }
  // Stores a copy of the document (the document keeps its own location) with the office's
  // filter, such as "calc8" or "Calc MS Excel 2007 XML".
  static void StoreCopy(const std::string& path, const std::string& filter = "calc8");

  static OpenCalc* calc;
  office::Variant page;
};

// The same spreadsheet, its first sheet without charts and with a data block in A1:D6: a
// header row ("x", "first", "second", "third") and five rows of numbers.
class ChartSheetTest : public ShapePageTest {
protected:
  void SetUp() override;

  office::Variant sheet;
};

}  // namespace office_test
