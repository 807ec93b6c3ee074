/*
 * Sets up the fixture shared by the shape tests. One hidden spreadsheet is opened for the whole
 * suite and closed afterwards. SetUp takes the first sheet's draw page and removes every shape on
 * it, so each test starts with an empty page in the same document. StoreCopy saves that document
 * under a path with a chosen filter, overwriting any existing file.
 */
#include "office/shape_fixture.h"

namespace office_test {

// Null outside the suite; it is created in SetUpTestSuite and deleted in TearDownTestSuite.
TestCalc* ShapePageTest::calc = nullptr;

void ShapePageTest::SetUpTestSuite() {
  calc = new TestCalc;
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
  office::Variant properties(std::vector<office::Variant>{
      office::MakePropertyValue(sm, "FilterName", filter),
      office::MakePropertyValue(sm, "Overwrite", true)});
  calc->Document().Call("StoreToURL", {office::FileNameToURL(path), properties});
}

void ShapePageTest::SetUp() {
  page = calc->Document().Call("GetSheets").Call("GetByIndex", {0}).Call("GetDrawPage");
  while (page.Call("GetCount").AsInt() > 0) page.Call("Remove", {page.Call("GetByIndex", {0})});
}

}  // namespace office_test
