// [Content_Types].xml: the content type of every part.
#include "workbook/ooxml/package_layout.h"
#include "workbook/ooxml/xml_text.h"

namespace workbook::ooxml {

// Builds the whole document from the layout. The fixed overrides name the parts every package
// gets, and the loop adds one override per sheet, drawing and chart; these names have to match the
// ones PackageParts writes.
std::string ContentTypesXml(const PackageLayout& layout) {
  std::string x = kXmlDeclaration;
  // The two Defaults type every .rels file and any other .xml file by extension. The Overrides
  // then give the specific types of the workbook, styles, shared strings and the two property
  // parts.
  x += "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
       "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
       "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
       "<Override PartName=\"/xl/workbook.xml\" "
       "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
       "<Override PartName=\"/xl/styles.xml\" "
       "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
       "<Override PartName=\"/xl/sharedStrings.xml\" "
       "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>"
       "<Override PartName=\"/docProps/core.xml\" "
       "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
       "<Override PartName=\"/docProps/app.xml\" "
       "ContentType=\"application/vnd.openxmlformats-officedocument.extended-properties+xml\"/>";
  // Part names use the same numbers LayOut assigned: sheet.number for sheetN.xml, sheet.drawing
  // for drawingN.xml and each chart's number for chartN.xml.
  for (const SheetEntry& sheet : layout.sheets) {
    const std::string n = std::to_string(sheet.number);
    x += "<Override PartName=\"/xl/worksheets/sheet" + n +
         ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
    // drawing is 0 for a sheet with no charts, so such a sheet adds no drawing override.
    if (sheet.drawing)
      x += "<Override PartName=\"/xl/drawings/drawing" + std::to_string(sheet.drawing) +
           ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.drawing+xml\"/>";
    // Chart numbers run across the whole workbook. If the first sheet has two charts, the second
    // sheet's first chart is chart3.xml.
    for (const ChartPlacement& c : sheet.charts)
      x += "<Override PartName=\"/xl/charts/chart" + std::to_string(c.number) +
           ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.drawingml.chart+xml\"/>";
  }
  x += "</Types>";
  return x;
}

}  // namespace workbook::ooxml
