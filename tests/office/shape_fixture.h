#pragma once

#include "office/office_fixture.h"

namespace office_test {

// Gives tests the sheet's access to shape collections.
struct ShapeOwner : office::ShapeCollectionOwner {
  using office::ShapeCollectionOwner::PointAt;
};

// A hidden spreadsheet whose first sheet's draw page is emptied before every test.
class ShapePageTest : public ::testing::Test {
protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;

  // Points a collection at the first sheet's draw page.
  template <class Shapes>
  Shapes& On(Shapes& shapes) {
    ShapeOwner::PointAt(shapes, calc->Document(), page);
    return shapes;
  }

  // Stores a copy of the document (the document keeps its own location) with the office's
  // filter, such as "calc8" or "Calc MS Excel 2007 XML".
  static void StoreCopy(const std::string& path, const std::string& filter = "calc8");

  static TestCalc* calc;
  office::Variant page;
};

}  // namespace office_test
