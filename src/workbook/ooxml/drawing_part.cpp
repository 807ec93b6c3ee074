// xl/drawings/drawingN.xml: where each chart sits. A chart on a worksheet
// is anchored at its position and size in EMU, not to cells, so that it
// keeps its size in points whatever widths the reader gives the columns.
#include "chart/chart_description.h"
#include "workbook/ooxml/package_layout.h"
#include "workbook/ooxml/xml_text.h"
#include "workbook/worksheet.h"

#include <cmath>

namespace workbook::ooxml {

namespace {

// One point is 12700 EMU, since there are 914400 EMU to the inch and 72 points to the inch.
constexpr long long kEmuPerPoint = 12700;

// Writes the frame that ties the anchor to its chart part. The cNvPr id is written as id + 1, so
// the first chart gets 2. relId picks the drawing's relationship rIdN, and xfrm repeats the
// anchor's position and size.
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

// Position and extent are written in EMU before the frame. AppendGraphicFrame ends with
// clientData, so that element still falls inside this anchor.
void AppendAbsoluteAnchor(std::string& x, int id, const QString& name, long long left, long long top, long long cx,
                          long long cy, int relId) {
  x += "<xdr:absoluteAnchor><xdr:pos x=\"" + std::to_string(left) + "\" y=\"" + std::to_string(top) +
       "\"/><xdr:ext cx=\"" + std::to_string(cx) + "\" cy=\"" + std::to_string(cy) + "\"/>";
  AppendGraphicFrame(x, id, name, left, top, cx, cy, relId);
  x += "</xdr:absoluteAnchor>";
}

// Rounds to the nearest EMU; for example, 10.5 points becomes 133350.
long long Emu(double points) { return (long long)std::llround(points * kEmuPerPoint); }

}  // namespace

std::string DrawingXml(const SheetEntry& entry) {
  std::string x = kXmlDeclaration;
  x += "<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\" "
       "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">";
  // i counts the charts from 1 and serves as both the frame id and the relationship number. The
  // drawing's relationships part therefore has to list the sheet's charts as rId1, rId2 and so on,
  // in this order, for each frame to reach its chart.
  int i = 0;
  for (const ChartPlacement& c : entry.charts) {
    // place is the chart's rectangle in points; each of its four values is converted to EMU
    // separately.
    const QRectF& place = c.chart->place;
    ++i;
    AppendAbsoluteAnchor(x, i, c.chart->name, Emu(place.left()), Emu(place.top()), Emu(place.width()),
                         Emu(place.height()), i);
  }
  x += "</xdr:wsDr>";
  return x;
}

}  // namespace workbook::ooxml
