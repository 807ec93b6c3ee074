#pragma once

#include "office/office_fixture.h"

namespace office_test {

// A spreadsheet wrapper that lets tests read the document through the bridge itself.
class OpenCalc : public office::TOOCalc {
public:
  const office::Variant& Document() const { return FDocument; }
  office::Variant SheetObj(int index) const { return FDocument.Call("GetSheets").Call("GetByIndex", {index}); }
  office::Variant CellObj(int sheet, int col, int row) const {
    return SheetObj(sheet).Call("GetCellByPosition", {col, row});
  }
};

// A new hidden spreadsheet for each test.
class CalcTest : public ::testing::Test {
protected:
  void SetUp() override {
    calc.SetConnect(true);
    calc.OpenDocument("", {office::oomHidden});
  }
  void TearDown() override { calc.CloseDocument(); }

  OpenCalc calc;
};

}  // namespace office_test
