// xl/drawings/drawingN.xml: where each chart sits. A chart on a worksheet
// is anchored at its position and size in EMU, not to cells, so that it
// keeps its size in points whatever widths the reader gives the columns;
// on a chart sheet it fills the sheet.
#include "workbook/chart.h"
#include "workbook/ooxml/package_layout.h"
#include "workbook/ooxml/xml_text.h"
#include "workbook/worksheet.h"

#include <cmath>

namespace workbook::ooxml {

namespace {

constexpr long long kEmuPerPoint = 12700;

void AppendGraphicFrame(std::string& x, int id, const QString& name, long long left, long long top, long long cx,
                        long long cy, int relId) {
  x += "<xdr:graphicFrame macro=\"\"><xdr:nvGraphicFramePr><xdr:cNvPr id=\"" + std::to_string(id + 1) + "\" name=\"";
  AppendEscaped(x, name);
  x += "\"/><xdr:cNvGraphicFramePr/></xdr:nvGraphicFramePr>"
       "<xdr:xfrm><a:off x=\"" +
       std::to_string(left) + "\" y=\"" + std::to_string(top) + "\"/><a:ext cx=\"" + std::to_string(cx) + "\" cy=\"" +
       std::to_string(cy) +
       "\"/></xdr:xfrm>"
       "<a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/chart\">"
       "<c:chart xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\" "
       "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" r:id=\"rId" +
       std::to_string(relId) + "\"/></a:graphicData></a:graphic></xdr:graphicFrame><xdr:clientData/>";
}

void AppendAbsoluteAnchor(std::string& x, int id, const QString& name, long long left, long long top, long long cx,
                          long long cy, int relId) {
  x += "<xdr:absoluteAnchor><xdr:pos x=\"" + std::to_string(left) + "\" y=\"" + std::to_string(top) +
       "\"/><xdr:ext cx=\"" + std::to_string(cx) + "\" cy=\"" + std::to_string(cy) + "\"/>";
  AppendGraphicFrame(x, id, name, left, top, cx, cy, relId);
  x += "</xdr:absoluteAnchor>";
}

long long Emu(float points) { return (long long)std::llround(double(points) * kEmuPerPoint); }

}  // namespace

std::string DrawingXml(const SheetEntry& entry) {
  std::string x = kXmlDeclaration;
  x += "<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\" "
       "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">";
  if (entry.worksheet) {
    const Worksheet& sheet = *entry.worksheet;
    for (int i = 1; i <= sheet.ChartObjects().Count(); ++i) {
      const ChartObject& o = sheet.ChartObjects().Item(i);
      const long long left = Emu(o.Left()), top = Emu(o.Top()), cx = Emu(o.Width()), cy = Emu(o.Height());
      AppendAbsoluteAnchor(x, i, o.Chart().Name(), left, top, cx, cy, i);
    }
  } else {
    AppendAbsoluteAnchor(x, 1, entry.name, 0, 0, 9293679, 6068786, 1);
  }
  x += "</xdr:wsDr>";
  return x;
}

std::string ChartsheetXml(const SheetEntry&, bool active) {
  std::string x = kXmlDeclaration;
  x += "<chartsheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
       "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
       "<sheetPr/><sheetViews><sheetView";
  if (active) x += " tabSelected=\"1\"";
  x += " zoomToFit=\"1\" workbookViewId=\"0\"/></sheetViews>"
       "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>"
       "<drawing r:id=\"rId1\"/></chartsheet>";
  return x;
}

}  // namespace workbook::ooxml
