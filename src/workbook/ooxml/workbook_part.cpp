// xl/workbook.xml: the sheets in order and the active one.
#include "workbook/ooxml/package_layout.h"
#include "workbook/ooxml/xml_text.h"

namespace workbook::ooxml {

std::string WorkbookXml(const Workbook&, const PackageLayout& layout) {
  std::string x = kXmlDeclaration;
  x += "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
       "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
       "<workbookPr/><bookViews><workbookView activeTab=\"";
  AppendInt(x, layout.activeTab);
  x += "\"/></bookViews><sheets>";
  // sheetId and r:id both count from 1 in layout order, matching the rIds WorkbookRelationshipsXml
  // gives the sheets; reordering either loop would point a sheet at another worksheet part.
  int id = 0;
  for (const SheetEntry& sheet : layout.sheets) {
    ++id;
    x += "<sheet name=\"";
    AppendEscaped(x, sheet.name);
    x += "\" sheetId=\"" + std::to_string(id) + "\" r:id=\"rId" + std::to_string(id) + "\"/>";
  }
  x += "</sheets><calcPr calcId=\"191029\"/></workbook>";
  return x;
}

}  // namespace workbook::ooxml
