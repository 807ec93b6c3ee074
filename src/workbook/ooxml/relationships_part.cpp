// The relationship parts: package, workbook, sheet and drawing.
#include "workbook/ooxml/package_layout.h"
#include "workbook/ooxml/xml_text.h"

namespace workbook::ooxml {

namespace {

// Prefix of every relationship type here except core properties; callers append the last segment,
// as in kOfficeRel + "styles".
const char* const kOfficeRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// Every relationships part starts this way; callers append Relationship elements and close the
// root with "</Relationships>" themselves.
std::string Open() {
  return std::string(kXmlDeclaration) +
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
}

// Type and target are appended unescaped, so they must hold no quote, ampersand or angle bracket;
// id 2 gives Id="rId2".
void Add(std::string& x, int id, const std::string& type, const std::string& target) {
  x += "<Relationship Id=\"rId" + std::to_string(id) + "\" Type=\"" + type + "\" Target=\"" + target + "\"/>";
}

}  // namespace

std::string RootRelationshipsXml() {
  std::string x = Open();
  Add(x, 1, std::string(kOfficeRel) + "officeDocument", "xl/workbook.xml");
  Add(x, 2, "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties",
      "docProps/core.xml");
  Add(x, 3, std::string(kOfficeRel) + "extended-properties", "docProps/app.xml");
  return x + "</Relationships>";
}

// Sheets take rId1..rIdN in layout order; styles and shared strings follow.
std::string WorkbookRelationshipsXml(const PackageLayout& layout) {
  // With two sheets, styles gets rId3 and shared strings rId4; WorkbookXml counts sheet r:ids the
  // same way, so both loops must keep layout order.
  std::string x = Open();
  int id = 0;
  for (const SheetEntry& sheet : layout.sheets)
    Add(x, ++id, std::string(kOfficeRel) + "worksheet", "worksheets/sheet" + std::to_string(sheet.number) + ".xml");
  Add(x, ++id, std::string(kOfficeRel) + "styles", "styles.xml");
  Add(x, ++id, std::string(kOfficeRel) + "sharedStrings", "sharedStrings.xml");
  return x + "</Relationships>";
}

std::string SheetRelationshipsXml(const SheetEntry& sheet) {
  std::string x = Open();
  // Its only relationship is rId1, the id the worksheet's drawing element names; the target is
  // relative to xl/worksheets/.
  Add(x, 1, std::string(kOfficeRel) + "drawing", "../drawings/drawing" + std::to_string(sheet.drawing) + ".xml");
  return x + "</Relationships>";
}

// Charts take rId1..rIdN in the order of the drawing's anchors.
std::string DrawingRelationshipsXml(const SheetEntry& sheet) {
  std::string x = Open();
  int id = 0;
  for (const ChartPlacement& c : sheet.charts)
    Add(x, ++id, std::string(kOfficeRel) + "chart", "../charts/chart" + std::to_string(c.number) + ".xml");
  return x + "</Relationships>";
}

}  // namespace workbook::ooxml
