// xl/charts/chartN.xml: the XY scatter chart of a chart description with
// its series (names, references and cached values, lines and markers), up
// to two value axes, the legend and the title. The cached values are the
// referenced cells', written in pieces straight from them.
#include "chart/chart_description.h"
#include "chart/series_limit.h"
#include "workbook/cell_reference.h"
#include "workbook/ooxml/package_layout.h"
#include "workbook/ooxml/xml_text.h"
#include "workbook/workbook.h"
#include "workbook/workbook_error.h"
#include "workbook/worksheet.h"

#include <algorithm>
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

// A colour as the file's writer takes it (red in the low byte).
unsigned Rgb(const QColor& c) { return unsigned(c.red()) | unsigned(c.green()) << 8 | unsigned(c.blue()) << 16; }

const char* MarkerSymbol(chart::MarkerShape shape) {
  using chart::MarkerShape;
  switch (shape) {
    case MarkerShape::Square:
      return "square";
    case MarkerShape::Diamond:
      return "diamond";
    case MarkerShape::Triangle:
      return "triangle";
    case MarkerShape::X:
      return "x";
    case MarkerShape::Star:
      return "star";
    case MarkerShape::ShortBar:
      return "dot";
    case MarkerShape::LongBar:
      return "dash";
    case MarkerShape::Circle:
      return "circle";
    case MarkerShape::Plus:
      return "plus";
    default:
      return "none";
  }
}

const char* CrossesName(chart::AxisCrossing crosses) {
  switch (crosses) {
    case chart::AxisCrossing::Minimum:
      return "min";
    case chart::AxisCrossing::Maximum:
      return "max";
    default:
      return "autoZero";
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

// Cells of one column of a worksheet.
struct CellsReference {
  const Worksheet* sheet = nullptr;
  CellBlock block;
  bool Set() const { return sheet != nullptr; }
};

// The chart XML is a list of pieces: fixed text, or the cached values of
// a block of cells, read from the cells only when written.
struct Piece {
  std::string text;
  CellsReference cache;  // set: write the cached values of these cells
};

class ChartWriter : public PartSource {
public:
  ChartWriter(const Workbook& book, const chart::ChartDescription& chart) : book_(book) { Build(chart); }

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
  void Cache(const CellsReference& ref) { pieces_.push_back(Piece{{}, ref}); }

  // Writes up to kPointsPerPiece cached values; false when all are done.
  bool WriteCachePiece(const CellsReference& ref, std::string& out) {
    const CellBlock& b = ref.block;
    const int count = b.Rows();
    if (point_ >= count) return false;
    const CellStore& cells = ref.sheet->Cells();
    const int end = std::min(count, point_ + kPointsPerPiece);
    const std::size_t start = out.size();
    out.resize(start + std::size_t(end - point_) * kMaxPointBytes);
    RawWriter w{out.data() + start};
    // A column's numbers are read row by row; NaN stands for a cell without one.
    const CellColumn* column = b.firstColumn <= cells.ColumnCount() ? &cells.Column(b.firstColumn) : nullptr;
    std::optional<ColumnRows> rows;
    if (column) rows.emplace(*column);
    for (; point_ < end; ++point_) {
      double number = std::numeric_limits<double>::quiet_NaN();
      if (column && b.firstRow + point_ <= column->Size()) number = rows->At(b.firstRow + point_);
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

  void Values(const char* tag, const chart::DataRange& range) {
    Text(std::string("<c:") + tag + ">");
    if (range.Empty()) {
      Text("<c:numLit><c:formatCode>General</c:formatCode><c:ptCount val=\"0\"/></c:numLit>");
    } else {
      const Worksheet* sheet = book_.SheetByName(range.sheet);
      if (!sheet)
        throw WorkbookError(
            QString("The chart's series refer to the sheet \"%1\", which the workbook does not have").arg(range.sheet));
      const CellsReference ref{sheet, CellBlock{range.firstRow, range.column, range.lastRow, range.column}};
      // The cache repeats the cells, their first cell's number format included.
      const auto first = sheet->Cells().Find(range.firstRow, range.column);
      const QString format = first ? book_.Styles().Format(first->style).numberFormat : QStringLiteral("General");
      Text("<c:numRef><c:f>" + Escaped(FormulaSheetName(sheet->Name()) + '!' + A1Address(ref.block, true)) +
           "</c:f><c:numCache><c:formatCode>" + Escaped(format) + "</c:formatCode><c:ptCount val=\"" +
           std::to_string(ref.block.Rows()) + "\"/>");
      Cache(ref);
      Text("</c:numCache></c:numRef>");
    }
    Text(std::string("</c:") + tag + ">");
  }

  static std::string MarkerSize(const chart::Marker& marker) { return std::to_string(std::lround(marker.sizePoints)); }

  // One <c:ser>: `position` is its place in the legend (its idx and order).
  void WriteSeries(const chart::Series& s, int position) {
    const std::string i = std::to_string(position);
    std::string x = "<c:ser><c:idx val=\"" + i + "\"/><c:order val=\"" + i + "\"/><c:tx><c:v>" + Escaped(s.name) +
                    "</c:v></c:tx><c:spPr>";
    if (s.line) {
      x += "<a:ln w=\"" + std::to_string(std::lround(s.widthPoints * 12700)) + "\" cap=\"rnd\">" +
           SolidFill(Rgb(s.colour)) + (s.dashed ? "<a:prstDash val=\"dash\"/>" : "") + "<a:round/></a:ln>";
    } else {
      x += "<a:ln><a:noFill/></a:ln>";
    }
    x += "</c:spPr>";
    x += std::string("<c:marker><c:symbol val=\"") + MarkerSymbol(s.marker.shape) + "\"/>";
    if (s.marker.shape != chart::MarkerShape::None)
      x += "<c:size val=\"" + MarkerSize(s.marker) + "\"/><c:spPr>" + SolidFill(Rgb(s.marker.background)) +
           "<a:ln w=\"9525\">" + SolidFill(Rgb(s.marker.foreground)) + "</a:ln></c:spPr>";
    x += "</c:marker>";
    Text(x);
    Values("xVal", s.xCells);
    Values("yVal", s.yCells);
    Text(std::string("<c:smooth val=\"") + (s.smooth ? "1" : "0") + "\"/></c:ser>");
  }

  // A series' markers once more as a series of their own (see
  // chart::WrittenWithMarkerCopy), filled with the marker's colour and left
  // out of the legend; it comes first, as LibreOffice draws the first
  // series on top. Other applications draw the same markers over the
  // series' own.
  void WriteMarkerCopy(const chart::Series& s, int position) {
    if (!chart::WrittenWithMarkerCopy(s)) return;
    const chart::MarkerShape shape = s.marker.shape;
    const std::string i = std::to_string(position);
    const std::string fill = SolidFill(Rgb(s.marker.foreground));
    Text("<c:ser><c:idx val=\"" + i + "\"/><c:order val=\"" + i + "\"/><c:tx><c:v>" + Escaped(s.name) +
         "</c:v></c:tx><c:spPr><a:ln><a:noFill/></a:ln></c:spPr><c:marker><c:symbol val=\"" + MarkerSymbol(shape) +
         "\"/><c:size val=\"" + MarkerSize(s.marker) + "\"/><c:spPr>" + fill + "<a:ln w=\"9525\">" + fill +
         "</a:ln></c:spPr></c:marker>");
    Values("xVal", s.xCells);
    Values("yVal", s.yCells);
    Text("<c:smooth val=\"0\"/></c:ser>");
    hiddenLegendEntries_.push_back(position);
  }

  // The series of one value axis in legend order; LibreOffice draws them
  // from the last to the first.
  void WriteGroup(const chart::ChartDescription& chart, chart::AxisSide side, int xId, int yId) {
    Text(std::string("<c:scatterChart><c:scatterStyle val=\"") + (Smooth(chart) ? "smoothMarker" : "lineMarker") +
         "\"/><c:varyColors val=\"0\"/>");
    for (const chart::Series& s : chart.series) {
      if (s.axis != side) continue;
      const std::size_t copies = hiddenLegendEntries_.size();
      WriteMarkerCopy(s, position_);
      if (hiddenLegendEntries_.size() > copies) ++position_;
      WriteSeries(s, position_++);
    }
    Text("<c:axId val=\"" + std::to_string(xId) + "\"/><c:axId val=\"" + std::to_string(yId) + "\"/></c:scatterChart>");
  }

  static bool Smooth(const chart::ChartDescription& chart) {
    return std::all_of(chart.series.begin(), chart.series.end(), [](const chart::Series& s) { return s.smooth; });
  }

  // `crosses` is where this axis crosses the other one: the file keeps it
  // on the other axis (the x axis' crossing places the value axis).
  void WriteAxis(const chart::Axis& axis, bool valueAxis, int id, int crossId, const char* position, bool deleted,
                 const char* crosses) {
    std::string x = "<c:valAx><c:axId val=\"" + std::to_string(id) + "\"/><c:scaling><c:orientation val=\"minMax\"/>";
    if (!axis.maximumAuto) x += "<c:max val=\"" + Number(axis.maximum) + "\"/>";
    if (!axis.minimumAuto) x += "<c:min val=\"" + Number(axis.minimum) + "\"/>";
    x +=
        std::string("</c:scaling><c:delete val=\"") + (deleted ? "1" : "0") + "\"/><c:axPos val=\"" + position + "\"/>";
    // Lines are given explicitly: without them LibreOffice draws no grid and no axis line.
    if (axis.gridLines) x += "<c:majorGridlines>" + LineProperties(kGridColour) + "</c:majorGridlines>";
    if (!axis.title.isEmpty())
      x += "<c:title>" + RichText(axis.title, valueAxis ? " rot=\"-5400000\" vert=\"horz\"" : "", 1000) +
           "<c:overlay val=\"0\"/></c:title>";
    x += "<c:numFmt formatCode=\"" + Escaped(axis.numberFormat) + "\" sourceLinked=\"" +
         (axis.formatFromCells ? "1" : "0") +
         "\"/>"
         "<c:majorTickMark val=\"out\"/><c:minorTickMark val=\"none\"/><c:tickLblPos val=\"nextTo\"/>" +
         LineProperties(kAxisColour) + "<c:crossAx val=\"" + std::to_string(crossId) + "\"/><c:crosses val=\"" +
         crosses +
         "\"/>"
         "<c:crossBetween val=\"midCat\"/>";
    if (!axis.stepAuto) x += "<c:majorUnit val=\"" + Number(axis.step) + "\"/>";
    x += "</c:valAx>";
    Text(x);
  }

  void Build(const chart::ChartDescription& chart) {
    std::string x = kXmlDeclaration;
    x += "<c:chartSpace xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\" "
         "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
         "<c:roundedCorners val=\"0\"/><c:chart>";
    if (!chart.title.isEmpty()) {
      x += "<c:title>" + RichText(chart.title, "", 1400) +
           "<c:overlay val=\"0\"/></c:title>"
           "<c:autoTitleDeleted val=\"0\"/>";
    } else {
      x += "<c:autoTitleDeleted val=\"1\"/>";
    }
    x += "<c:plotArea><c:layout/>";
    Text(x);
    const bool secondary = chart.HasSecondary();
    WriteGroup(chart, chart::AxisSide::Primary, kPrimaryX, kPrimaryY);
    if (secondary) WriteGroup(chart, chart::AxisSide::Secondary, kSecondaryX, kSecondaryY);
    WriteAxis(chart.x, false, kPrimaryX, kPrimaryY, "b", false, CrossesName(chart.y[0].crosses));
    WriteAxis(chart.y[0], true, kPrimaryY, kPrimaryX, "l", false, CrossesName(chart.x.crosses));
    if (secondary) {
      WriteAxis(chart.y[1], true, kSecondaryY, kSecondaryX, "r", false, "max");
      // The hidden x axis of the secondary group shows what the visible one does.
      WriteAxis(chart.x, false, kSecondaryX, kSecondaryY, "b", true, "autoZero");
    }
    x = "</c:plotArea>";
    if (chart.legend) {
      // Below the plot area, as the pictures draw it.
      x += "<c:legend><c:legendPos val=\"b\"/>";
      for (int position : hiddenLegendEntries_)
        x += "<c:legendEntry><c:idx val=\"" + std::to_string(position) + "\"/><c:delete val=\"1\"/></c:legendEntry>";
      x += "<c:overlay val=\"0\"/><c:txPr><a:bodyPr/><a:lstStyle/><a:p><a:pPr><a:defRPr sz=\"" +
           std::to_string(std::lround(chart.legendPoints * 100)) + "\" b=\"0\"><a:latin typeface=\"" +
           Escaped(chart.legendFamily) + "\"/><a:cs typeface=\"" + Escaped(chart.legendFamily) +
           "\"/></a:defRPr></a:pPr><a:endParaRPr lang=\"ru-RU\"/></a:p></c:txPr></c:legend>";
    }
    x += "<c:plotVisOnly val=\"1\"/><c:dispBlanksAs val=\"gap\"/></c:chart>"
         "<c:printSettings><c:headerFooter/><c:pageMargins b=\"0.75\" l=\"0.7\" r=\"0.7\" t=\"0.75\" header=\"0.3\" "
         "footer=\"0.3\"/><c:pageSetup/></c:printSettings></c:chartSpace>";
    Text(x);
  }

  const Workbook& book_;
  std::vector<Piece> pieces_;
  int position_ = 0;                      // of the next series in the legend
  std::vector<int> hiddenLegendEntries_;  // the marker copies' positions
  std::size_t piece_ = 0;
  int point_ = 0;
};

}  // namespace

std::unique_ptr<PartSource> ChartSource(const Workbook& book, const chart::ChartDescription& chart) {
  return std::make_unique<ChartWriter>(book, chart);
}

}  // namespace workbook::ooxml
