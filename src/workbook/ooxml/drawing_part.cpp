// xl/drawings/drawingN.xml: where each chart sits. On a worksheet a chart
// is anchored to the cells under its corners (computed from the column
// widths and the row height); on a chart sheet it fills the sheet.
#include "workbook/chart.h"
#include "workbook/ooxml/package_layout.h"
#include "workbook/ooxml/xml_text.h"
#include "workbook/worksheet.h"

#include <cmath>

namespace workbook::ooxml {

namespace {

constexpr long long kEmuPerPoint = 12700;
constexpr long long kEmuPerPixel = 9525;
constexpr long long kRowHeightEmu = 15 * kEmuPerPoint;
constexpr double kDefaultColumnWidth = 8.43;

// Column width in EMU: whole pixels of a Calibri 11 sheet (7 pixels a
// digit, 5 pixels padding).
long long ColumnWidthEmu(const Worksheet& sheet, int col) {
  const auto& widths = sheet.ColumnWidths();
  const auto found = widths.find(col);
  const double chars = found == widths.end() ? kDefaultColumnWidth : found->second;
  const long long pixels = chars <= 0 ? 0 : (long long)std::floor(chars * 7 + 5 + 0.5);
  return pixels * kEmuPerPixel;
}

struct CellPoint {
  int col, colOff;  // 0-based column, offset in EMU
  int row, rowOff;
};

CellPoint PointAt(const Worksheet& sheet, long long x, long long y) {
  CellPoint p{0, 0, 0, 0};
  for (long long w = ColumnWidthEmu(sheet, 1); x >= w && p.col < 16383; w = ColumnWidthEmu(sheet, p.col + 1)) {
    x -= w;
    ++p.col;
  }
  p.colOff = int(x);
  p.row = int(std::min<long long>(y / kRowHeightEmu, 1048575));
  p.rowOff = int(y - p.row * kRowHeightEmu);
  return p;
}

void AppendMarker(std::string& x, const char* tag, const CellPoint& p) {
  x += std::string("<xdr:") + tag + "><xdr:col>" + std::to_string(p.col) + "</xdr:col><xdr:colOff>" +
       std::to_string(p.colOff) + "</xdr:colOff><xdr:row>" + std::to_string(p.row) + "</xdr:row><xdr:rowOff>" +
       std::to_string(p.rowOff) + "</xdr:rowOff></xdr:" + tag + ">";
}

void AppendGraphicFrame(std::string& x, int id, const QString& name, long long left, long long top, long long cx,
                        long long cy, int relId) {
  x += "<xdr:graphicFrame macro=\"\"><xdr:nvGraphicFramePr><xdr:cNvPr id=\"" + std::to_string(id + 1) + "\" name=\"";
  AppendEscaped(x, name);
  x += "\"/><xdr:cNvGraphicFramePr/></xdr:nvGraphicFramePr>"
       "<xdr:xfrm><a:off x=\"" + std::to_string(left) + "\" y=\"" + std::to_string(top) + "\"/><a:ext cx=\"" +
       std::to_string(cx) + "\" cy=\"" + std::to_string(cy) + "\"/></xdr:xfrm>"
       "<a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/chart\">"
       "<c:chart xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\" "
       "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" r:id=\"rId" +
       std::to_string(relId) + "\"/></a:graphicData></a:graphic></xdr:graphicFrame><xdr:clientData/>";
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
      x += "<xdr:twoCellAnchor editAs=\"oneCell\">";
      AppendMarker(x, "from", PointAt(sheet, left, top));
      AppendMarker(x, "to", PointAt(sheet, left + cx, top + cy));
      AppendGraphicFrame(x, i, o.Chart().Name(), left, top, cx, cy, i);
      x += "</xdr:twoCellAnchor>";
    }
  } else {
    x += "<xdr:absoluteAnchor><xdr:pos x=\"0\" y=\"0\"/><xdr:ext cx=\"9293679\" cy=\"6068786\"/>";
    AppendGraphicFrame(x, 1, entry.name, 0, 0, 9293679, 6068786, 1);
    x += "</xdr:absoluteAnchor>";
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
