// xl/charts/chartN.xml: the XY scatter chart with its series (names,
// references and cached values, lines and markers), up to two value axes,
// the legend and the title. The cached values are written in pieces
// straight from the cells.
#include "workbook/chart.h"
#include "workbook/constants.h"
#include "workbook/ooxml/package_layout.h"
#include "workbook/ooxml/xml_text.h"
#include "workbook/workbook.h"
#include "workbook/worksheet.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace workbook::ooxml {

namespace {

constexpr int kPointsPerPiece = 2048;
// The most a cached point takes: <c:pt idx="1048575"><c:v>(24 characters)</c:v></c:pt>
constexpr std::size_t kMaxPointBytes = 80;
constexpr int kPrimaryX = 50010, kPrimaryY = 50020, kSecondaryX = 50030, kSecondaryY = 50040;

// The colours a series line takes when none is set (Windows RGB values).
constexpr unsigned kDefaultColours[] = {0xC47244, 0x317DED, 0xA5A5A5, 0x00C0FF, 0xD59B5B, 0x47AD70};

unsigned LineColour(const Series& s, int index) {
  return s.Border().ColorSet() ? s.Border().Color() : kDefaultColours[index % 6];
}

const char* MarkerSymbol(int style) {
  switch (style) {
    case xlMarkerStyleNone:
      return "none";
    case xlMarkerStyleSquare:
      return "square";
    case xlMarkerStyleDiamond:
      return "diamond";
    case xlMarkerStyleTriangle:
      return "triangle";
    case xlMarkerStyleX:
      return "x";
    case xlMarkerStyleStar:
      return "star";
    case xlMarkerStyleDot:
      return "dot";
    case xlMarkerStyleDash:
      return "dash";
    case xlMarkerStyleCircle:
      return "circle";
    case xlMarkerStylePlus:
      return "plus";
    default:
      return nullptr;  // automatic
  }
}

const char* CrossesName(int crosses) {
  switch (crosses) {
    case xlAxisCrossesMinimum:
      return "min";
    case xlAxisCrossesMaximum:
      return "max";
    default:
      return "autoZero";
  }
}

const char* LegendPosition(int position) {
  switch (position) {
    case xlLegendPositionBottom:
      return "b";
    case xlLegendPositionTop:
      return "t";
    case xlLegendPositionLeft:
      return "l";
    case xlLegendPositionCorner:
      return "tr";
    default:
      return "r";
  }
}

std::string SolidFill(unsigned colour) {
  return "<a:solidFill><a:srgbClr val=\"" + RgbHex(colour) + "\"/></a:solidFill>";
}

// Axis lines and grid lines: thin light grey (Windows RGB values).
constexpr unsigned kAxisColour = 0xB3B3B3, kGridColour = 0xD9D9D9;
std::string LineProperties(unsigned colour) {
  return "<c:spPr><a:ln w=\"9525\">" + SolidFill(colour) + "</a:ln></c:spPr>";
}

std::string RichText(const QString& text, const std::string& bodyAttributes, int size) {
  std::string x = "<c:tx><c:rich><a:bodyPr" + bodyAttributes + "/><a:lstStyle/>";
  for (const QString& line : text.split('\n')) {
    x += "<a:p><a:pPr><a:defRPr sz=\"" + std::to_string(size) + "\" b=\"1\"/></a:pPr><a:r><a:rPr lang=\"ru-RU\" sz=\"" +
         std::to_string(size) + "\" b=\"1\"/><a:t>";
    AppendEscaped(x, line);
    x += "</a:t></a:r></a:p>";
  }
  return x + "</c:rich></c:tx>";
}

// The chart XML is a list of pieces: fixed text, or the cached values of
// a series reference, read from the cells only when written.
struct Piece {
  std::string text;
  SeriesReference cache;  // set: write the cached values of this reference
};

class ChartWriter : public PartSource {
public:
  explicit ChartWriter(const Chart& chart) { Build(chart); }

  bool Next(std::string& out) override {
    while (piece_ < pieces_.size()) {
      Piece& p = pieces_[piece_];
      if (!p.cache.Set()) {
        out += p.text;
        ++piece_;
        return true;
      }
      if (WriteCachePiece(p.cache, out)) return true;
      ++piece_;
      point_ = 0;
    }
    return false;
  }

private:
  void Text(std::string text) {
    if (!pieces_.empty() && !pieces_.back().cache.Set())
      pieces_.back().text += text;
    else
      pieces_.push_back(Piece{std::move(text), {}});
  }
  void Cache(const SeriesReference& ref) { pieces_.push_back(Piece{{}, ref}); }

  // Writes up to kPointsPerPiece cached values; false when all are done.
  bool WriteCachePiece(const SeriesReference& ref, std::string& out) {
    const CellBlock& b = ref.block;
    const bool byColumn = b.firstColumn == b.lastColumn;
    const int count = byColumn ? b.Rows() : b.Columns();
    if (point_ >= count) return false;
    const CellStore& cells = ref.sheet->Cells();
    const int end = std::min(count, point_ + kPointsPerPiece);
    const std::size_t start = out.size();
    out.resize(start + std::size_t(end - point_) * kMaxPointBytes);
    RawWriter w{out.data() + start};
    // A column's numbers are read row by row; NaN stands for a cell without one.
    const CellColumn* column =
        byColumn && b.firstColumn <= cells.ColumnCount() ? &cells.Column(b.firstColumn) : nullptr;
    std::optional<ColumnRows> rows;
    if (column) rows.emplace(*column);
    for (; point_ < end; ++point_) {
      double number = std::numeric_limits<double>::quiet_NaN();
      if (column) {
        if (b.firstRow + point_ <= column->Size()) number = rows->At(b.firstRow + point_);
      } else if (!byColumn) {
        const auto cell = cells.Find(b.firstRow, b.firstColumn + point_);
        if (cell && cell->kind == CellKind::Number) number = cell->number;
      }
      if (std::isnan(number)) continue;
      w.Put("<c:pt idx=\"");
      w.Number(point_);
      w.Put("\"><c:v>");
      w.Number(number);
      w.Put("</c:v></c:pt>");
    }
    out.resize(std::size_t(w.p - out.data()));
    return true;
  }

  void Values(const char* tag, const SeriesReference& ref) {
    Text(std::string("<c:") + tag + ">");
    if (!ref.Set() || ref.block.Empty()) {
      Text("<c:numLit><c:formatCode>General</c:formatCode><c:ptCount val=\"0\"/></c:numLit>");
    } else {
      const auto first = ref.sheet->Cells().Find(ref.block.firstRow, ref.block.firstColumn);
      const QString format =
          first ? ref.sheet->Parent().Styles().Format(first->style).numberFormat : QStringLiteral("General");
      const int count = ref.block.Rows() * ref.block.Columns();
      Text("<c:numRef><c:f>" + Escaped(ref.Formula()) + "</c:f><c:numCache><c:formatCode>" + Escaped(format) +
           "</c:formatCode><c:ptCount val=\"" + std::to_string(count) + "\"/>");
      Cache(ref);
      Text("</c:numCache></c:numRef>");
    }
    Text(std::string("</c:") + tag + ">");
  }

  // One <c:ser>: `position` is its place in the legend (its idx and order),
  // `index` its place in the series collection (its default colour).
  void WriteSeries(const Chart& chart, const Series& s, int index, int position) {
    const std::string i = std::to_string(position);
    std::string x = "<c:ser><c:idx val=\"" + i + "\"/><c:order val=\"" + i + "\"/><c:tx><c:v>" + Escaped(s.Name()) +
                    "</c:v></c:tx><c:spPr>";
    const unsigned colour = LineColour(s, index);
    if (chart.LinesShown()) {
      x += "<a:ln w=\"" + std::to_string(std::lround(s.Border().WidthPoints() * 12700)) + "\" cap=\"rnd\">" +
           SolidFill(colour) + (s.Border().LineStyle() == xlDash ? "<a:prstDash val=\"dash\"/>" : "") +
           "<a:round/></a:ln>";
    } else {
      x += "<a:ln><a:noFill/></a:ln>";
    }
    x += "</c:spPr>";
    if (const char* symbol = MarkerSymbol(s.MarkerStyle())) {
      x += std::string("<c:marker><c:symbol val=\"") + symbol + "\"/>";
      if (s.MarkerStyle() != xlMarkerStyleNone) {
        const unsigned fill = s.MarkerBackgroundColorSet() ? s.MarkerBackgroundColor() : colour;
        const unsigned line = s.MarkerForegroundColorSet() ? s.MarkerForegroundColor() : colour;
        x += "<c:size val=\"" + std::to_string(s.MarkerSize()) + "\"/><c:spPr>" + SolidFill(fill) +
             "<a:ln w=\"9525\">" + SolidFill(line) + "</a:ln></c:spPr>";
      }
      x += "</c:marker>";
    }
    Text(x);
    Values("xVal", s.XValues());
    Values("yVal", s.Values());
    Text(std::string("<c:smooth val=\"") + (chart.SmoothLines() ? "1" : "0") + "\"/></c:ser>");
  }

  // LibreOffice draws a series' markers in its line's colour. A marker
  // drawn in strokes only (X, star, plus) whose colour differs from the
  // line's is therefore written once more as a series of its own, markers
  // alone, filled with the marker's colour and left out of the legend; it
  // comes first, as LibreOffice draws the first series on top. Other
  // applications draw the same markers over the series' own.
  void WriteMarkerCopy(const Series& s, int index, int position) {
    const int style = s.MarkerStyle();
    if (style != xlMarkerStyleX && style != xlMarkerStyleStar && style != xlMarkerStylePlus) return;
    const unsigned colour = LineColour(s, index);
    const unsigned marker = s.MarkerForegroundColorSet() ? s.MarkerForegroundColor() : colour;
    if (marker == colour) return;
    const std::string i = std::to_string(position);
    Text("<c:ser><c:idx val=\"" + i + "\"/><c:order val=\"" + i + "\"/><c:tx><c:v>" + Escaped(s.Name()) +
         "</c:v></c:tx><c:spPr><a:ln><a:noFill/></a:ln></c:spPr><c:marker><c:symbol val=\"" + MarkerSymbol(style) +
         "\"/><c:size val=\"" + std::to_string(s.MarkerSize()) + "\"/><c:spPr>" + SolidFill(marker) +
         "<a:ln w=\"9525\">" + SolidFill(marker) + "</a:ln></c:spPr></c:marker>");
    Values("xVal", s.XValues());
    Values("yVal", s.Values());
    Text("<c:smooth val=\"0\"/></c:ser>");
    hiddenLegendEntries_.push_back(position);
  }

  // The group's series in creation order; the legend lists the primary
  // group's, then the secondary group's, and LibreOffice draws them from
  // the last to the first.
  void WriteGroup(const Chart& chart, int group, int xId, int yId) {
    Text(std::string("<c:scatterChart><c:scatterStyle val=\"") + (chart.SmoothLines() ? "smoothMarker" : "lineMarker") +
         "\"/><c:varyColors val=\"0\"/>");
    const SeriesList& list = chart.SeriesCollection();
    for (int i = 1; i <= list.Count(); ++i) {
      if (list.Item(i).AxisGroup() != group) continue;
      const std::size_t copies = hiddenLegendEntries_.size();
      WriteMarkerCopy(list.Item(i), i - 1, position_);
      if (hiddenLegendEntries_.size() > copies) ++position_;
      WriteSeries(chart, list.Item(i), i - 1, position_++);
    }
    Text("<c:axId val=\"" + std::to_string(xId) + "\"/><c:axId val=\"" + std::to_string(yId) + "\"/></c:scatterChart>");
  }

  // `crosses` is where this axis crosses the other one: the spreadsheet
  // keeps it on the other axis (Crosses of the x axis places the y axis).
  void WriteAxis(const Axis& axis, int id, int crossId, const char* position, bool deleted, const char* crosses,
                 const std::string& numberFormat) {
    std::string x = "<c:valAx><c:axId val=\"" + std::to_string(id) + "\"/><c:scaling><c:orientation val=\"minMax\"/>";
    if (!axis.MaximumScaleIsAuto()) x += "<c:max val=\"" + Number(axis.MaximumScale()) + "\"/>";
    if (!axis.MinimumScaleIsAuto()) x += "<c:min val=\"" + Number(axis.MinimumScale()) + "\"/>";
    x +=
        std::string("</c:scaling><c:delete val=\"") + (deleted ? "1" : "0") + "\"/><c:axPos val=\"" + position + "\"/>";
    // Lines are given explicitly: without them LibreOffice draws no grid and no axis line.
    if (axis.HasMajorGridlines()) x += "<c:majorGridlines>" + LineProperties(kGridColour) + "</c:majorGridlines>";
    if (axis.HasMinorGridlines()) x += "<c:minorGridlines>" + LineProperties(kGridColour) + "</c:minorGridlines>";
    if (axis.HasTitle()) {
      const bool vertical = axis.Type() == xlValue;
      x += "<c:title>" +
           RichText(axis.AxisTitleText().Text(), vertical ? " rot=\"-5400000\" vert=\"horz\"" : "", 1000) +
           "<c:overlay val=\"0\"/></c:title>";
    }
    const bool linked = axis.TickLabels().NumberFormatLinked();
    const std::string format = linked ? numberFormat : axis.TickLabels().NumberFormat().toStdString();
    x += "<c:numFmt formatCode=\"" + Escaped(QString::fromStdString(format)) + "\" sourceLinked=\"" +
         (linked ? "1" : "0") +
         "\"/>"
         "<c:majorTickMark val=\"out\"/><c:minorTickMark val=\"none\"/><c:tickLblPos val=\"nextTo\"/>" +
         LineProperties(kAxisColour) + "<c:crossAx val=\"" + std::to_string(crossId) + "\"/><c:crosses val=\"" +
         crosses +
         "\"/>"
         "<c:crossBetween val=\"midCat\"/>";
    if (!axis.MajorUnitIsAuto()) x += "<c:majorUnit val=\"" + Number(axis.MajorUnit()) + "\"/>";
    if (!axis.MinorUnitIsAuto()) x += "<c:minorUnit val=\"" + Number(axis.MinorUnit()) + "\"/>";
    x += "</c:valAx>";
    Text(x);
  }

  // The number format of the first x value of the first series (what an
  // axis linked to its source shows).
  static std::string XFormat(const Chart& chart) {
    const SeriesList& list = chart.SeriesCollection();
    for (int i = 1; i <= list.Count(); ++i) {
      const SeriesReference& ref = list.Item(i).XValues();
      if (!ref.Set() || ref.block.Empty()) continue;
      const auto cell = ref.sheet->Cells().Find(ref.block.firstRow, ref.block.firstColumn);
      if (cell) return ref.sheet->Parent().Styles().Format(cell->style).numberFormat.toStdString();
    }
    return "General";
  }

  void Build(const Chart& chart) {
    std::string x = kXmlDeclaration;
    x += "<c:chartSpace xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\" "
         "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
         "<c:roundedCorners val=\"0\"/><c:chart>";
    if (chart.HasTitle()) {
      x += "<c:title>" + RichText(chart.TitleText().Text(), "", 1400) +
           "<c:overlay val=\"0\"/></c:title>"
           "<c:autoTitleDeleted val=\"0\"/>";
    } else {
      x += "<c:autoTitleDeleted val=\"1\"/>";
    }
    x += "<c:plotArea><c:layout/>";
    Text(x);
    const bool secondary = chart.HasSecondaryAxes();
    WriteGroup(chart, xlPrimary, kPrimaryX, kPrimaryY);
    if (secondary) WriteGroup(chart, xlSecondary, kSecondaryX, kSecondaryY);
    const Axis& px = chart.AxisAt(xlCategory, xlPrimary);
    const Axis& py = chart.AxisAt(xlValue, xlPrimary);
    const std::string xFormat = XFormat(chart);
    WriteAxis(px, kPrimaryX, kPrimaryY, "b", false, CrossesName(py.Crosses()), xFormat);
    WriteAxis(py, kPrimaryY, kPrimaryX, "l", false, CrossesName(px.Crosses()), "General");
    if (secondary) {
      WriteAxis(chart.AxisAt(xlValue, xlSecondary), kSecondaryY, kSecondaryX, "r", false, "max", "General");
      // The hidden x axis of the secondary group shows what the visible one does.
      WriteAxis(px, kSecondaryX, kSecondaryY, "b", true, "autoZero", xFormat);
    }
    x = "</c:plotArea>";
    if (chart.HasLegend()) {
      const Legend& legend = chart.LegendSettings();
      const ChartFont& font = legend.Font();
      x += std::string("<c:legend><c:legendPos val=\"") + LegendPosition(legend.Position()) + "\"/>";
      for (int position : hiddenLegendEntries_)
        x += "<c:legendEntry><c:idx val=\"" + std::to_string(position) + "\"/><c:delete val=\"1\"/></c:legendEntry>";
      x += "<c:overlay val=\"0\"/><c:txPr><a:bodyPr/><a:lstStyle/><a:p><a:pPr><a:defRPr sz=\"" +
           std::to_string(std::lround(font.Size() * 100)) + "\" b=\"" + (font.Bold() ? "1" : "0") +
           "\"><a:latin typeface=\"" + Escaped(font.Name()) + "\"/><a:cs typeface=\"" + Escaped(font.Name()) +
           "\"/></a:defRPr></a:pPr><a:endParaRPr lang=\"ru-RU\"/></a:p></c:txPr></c:legend>";
    }
    x += "<c:plotVisOnly val=\"1\"/><c:dispBlanksAs val=\"gap\"/></c:chart>"
         "<c:printSettings><c:headerFooter/><c:pageMargins b=\"0.75\" l=\"0.7\" r=\"0.7\" t=\"0.75\" header=\"0.3\" "
         "footer=\"0.3\"/><c:pageSetup/></c:printSettings></c:chartSpace>";
    Text(x);
  }

  std::vector<Piece> pieces_;
  int position_ = 0;                      // of the next series in the legend
  std::vector<int> hiddenLegendEntries_;  // the marker copies' positions
  std::size_t piece_ = 0;
  int point_ = 0;
};

}  // namespace

std::unique_ptr<PartSource> ChartSource(const Chart& chart) { return std::make_unique<ChartWriter>(chart); }

}  // namespace workbook::ooxml
