/*
 * Draws a ReportDocument into PDF bytes. TableFlow first lays out the tables, notes and signature
 * lines into pages of deferred draw calls in points, measuring against the PDF writer, so the
 * total page count is known before painting and each foot can read "N of M". ReportPdf then paints
 * the chart pages, each in its own layout and in device dots. It then replays the table pages on
 * A4 portrait, scaled from points to dots. FitTable sizes a table's columns and font, and PaintRow
 * draws one framed row from those metrics.
 */
#include "report/report_pages.h"

#include "chartview/chart_painter.h"
#include "report/report_font.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>
#include <stdexcept>

namespace report {

namespace {

// Table pages: portrait A4, sizes in points.
constexpr double kLeft = 40, kRight = 40, kTop = 56, kBottom = 50;
// Head and foot baselines lie inside the top and bottom margins, so they never meet the table
// area.
constexpr double kHeadBaseline = 36;  // from the top of the page
constexpr double kFootBaseline = 28;  // from the bottom of the page
constexpr double kHeadPoints = 8;
constexpr double kHeadingPoints = 10;
constexpr double kTablePoints = 7;
// FitTable never shrinks the table font below this, however wide the table; a table still too wide
// then narrows its first column.
constexpr double kSmallestTablePoints = 5.5;
constexpr double kNotePoints = 7;
constexpr double kSignaturePoints = 10;
constexpr double kPad = 2.5;  // inside a cell
constexpr double kGapAfterTable = 8;
constexpr double kGapAfterNotes = 14;
constexpr double kNarrowestFirstColumn = 40;
constexpr double kSignatureLineLength = 300;
constexpr double kSignatureSpacing = 30;
const QColor kMarkedFill(0xC8, 0xC8, 0xC8);

using Draw = std::function<void(QPainter&)>;

struct LaidOutPage {
  // Each draw is a closure built at layout time and run at paint time; it may hold references into
  // the document's tables, which must outlive the painting.
  std::vector<Draw> draws;  // in points from the top left of the page
};

// The table's columns fitted to the width: their natural widths, scaled
// down with the font when they are too wide (the first column gives way
// last), or spread to the full width.
struct TableMetrics {
  QFont font, bold;
  // Taken from the bold font for every row, so plain and bold rows get the same line spacing.
  double lineHeight = 0, ascent = 0;
  std::vector<double> widths;
};

double TextWidth(const QFontMetricsF& metrics, const ReportCell& cell) {
  double width = 0;
  for (const QString& line : cell) width = std::max(width, metrics.horizontalAdvance(line));
  return width;
}

TableMetrics FitTable(const ReportTable& table, const QPaintDevice* device, double available) {
  const QString family = ReportFontFamily();
  const std::size_t columns = table.header.size();
  auto natural = [&](double points) {
    const QFontMetricsF plain(chartview::ChartFont(family, points, false, device), const_cast<QPaintDevice*>(device));
    const QFontMetricsF bold(chartview::ChartFont(family, points, true, device), const_cast<QPaintDevice*>(device));
    std::vector<double> widths(columns, 0.0);
    // Each column takes its widest text, header cells always measured bold and row cells bold when
    // marked; then padding on both sides plus one point for the rule is added.
    for (std::size_t c = 0; c < columns; ++c) widths[c] = TextWidth(bold, table.header[c]);
    for (const ReportRow& row : table.rows)
      for (std::size_t c = 0; c < columns && c < row.cells.size(); ++c)
        widths[c] = std::max(widths[c], TextWidth(row.marked ? bold : plain, row.cells[c]));
    for (double& w : widths) w += 2 * kPad + 1;
    return widths;
  };
  double points = kTablePoints;
  std::vector<double> widths = natural(points);
  const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
  if (total > available) {
    // The font scales by room over width: 700 points of columns in 515 of room at 7 pt gives 5.15
    // pt, raised to the 5.5 floor; if the widths at 5.5 pt still sum to 550, the first column
    // loses the 35 points of excess but stays at least 40 wide.
    points = std::max(kSmallestTablePoints, kTablePoints * available / total);
    widths = natural(points);
    const double excess = std::accumulate(widths.begin(), widths.end(), 0.0) - available;
    if (excess > 0 && !widths.empty()) widths[0] = std::max(kNarrowestFirstColumn, widths[0] - excess);
  } else if (total > 0) {
    // A narrower table is stretched to the full width, every column by the same factor: 400 points
    // of columns in 500 of room each grow by 1.25.
    for (double& w : widths) w *= available / total;
  }
  TableMetrics m;
  m.font = chartview::ChartFont(family, points, false, device);
  m.bold = chartview::ChartFont(family, points, true, device);
  const QFontMetricsF metrics(m.bold, const_cast<QPaintDevice*>(device));
  m.lineHeight = metrics.lineSpacing();
  m.ascent = metrics.ascent();
  m.widths = std::move(widths);
  return m;
}

double CellsHeight(const std::vector<ReportCell>& cells, const TableMetrics& m) {
  qsizetype lines = 1;
  for (const ReportCell& cell : cells) lines = std::max(lines, cell.size());
  // A row is as tall as its cell with the most lines, at least one: cells of 3, 2 and 1 lines give
  // 3 line heights plus the padding above and below.
  return double(lines) * m.lineHeight + 2 * kPad;
}

// One row of cells with its frame at `top`.
void PaintRow(QPainter& painter, const std::vector<ReportCell>& cells, const std::vector<bool>& rightAligned,
              const TableMetrics& m, double top, double height, bool bold, bool marked) {
  const double width = std::accumulate(m.widths.begin(), m.widths.end(), 0.0);
  const QRectF frame(kLeft, top, width, height);
  if (marked) painter.fillRect(frame, kMarkedFill);
  painter.setPen(QPen(Qt::black, marked ? 1.5 : 0.5));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(frame);
  painter.setPen(QPen(Qt::black, 0.5));
  double x = kLeft;
  // Only inner column borders are drawn here; the frame supplies the outer ones.
  for (std::size_t c = 0; c + 1 < m.widths.size(); ++c) {
    x += m.widths[c];
    painter.drawLine(QPointF(x, top), QPointF(x, top + height));
  }
  const QFont& font = bold ? m.bold : m.font;
  painter.setFont(font);
  const QFontMetricsF metrics(font, painter.device());
  x = kLeft;
  for (std::size_t c = 0; c < m.widths.size(); ++c) {
    const double inner = m.widths[c] - 2 * kPad;
    const bool right = c < rightAligned.size() && rightAligned[c];
    // A row with fewer cells than columns leaves the rest blank, and cells past the last column
    // are not drawn.
    if (c < cells.size()) {
      for (qsizetype l = 0; l < cells[c].size(); ++l) {
        // Measured once; shortened only when it does not fit.
        QString text = cells[c][l];
        double advance = metrics.horizontalAdvance(text);
        if (advance > inner) {
          text = metrics.elidedText(text, Qt::ElideRight, inner);
          advance = metrics.horizontalAdvance(text);
        }
        // Right-aligned text ends one pad inside the column's right border, using the width after
        // any eliding.
        const double left = right ? x + kPad + inner - advance : x + kPad;
        painter.drawText(QPointF(left, top + kPad + m.ascent + double(l) * m.lineHeight), text);
      }
    }
    x += m.widths[c];
  }
}

// Lays the tables, their notes and the signature lines out onto portrait
// pages, top to bottom.
class TableFlow {
public:
  TableFlow(const QPaintDevice* device, const QSizeF& page) : device_(device), page_(page) {
    const QString family = ReportFontFamily();
    heading_ = chartview::ChartFont(family, kHeadingPoints, true, device);
    note_ = chartview::ChartFont(family, kNotePoints, false, device);
    signature_ = chartview::ChartFont(family, kSignaturePoints, false, device);
  }

  void Add(const ReportTable& table) {
    if (table.newPage || pages_.empty()) NewPage();
    // Shared so the deferred header and row draws, which run after this call returns, keep the
    // metrics alive.
    const auto fitted = std::make_shared<const TableMetrics>(FitTable(table, device_, Width()));
    const TableMetrics& m = *fitted;
    const double headerHeight = CellsHeight(table.header, m);
    const double headingHeight = table.heading.isEmpty() ? 0 : Metrics(heading_).lineSpacing() + 4;
    const double first = table.rows.empty() ? 0 : CellsHeight(table.rows.front().cells, m);
    // The heading, header and first row are kept together: if they don't fit in the rest of the
    // page, the table starts on a new one.
    if (Room() < headingHeight + headerHeight + first) NewPage();
    PlaceHeading(table.heading, headingHeight);
    PlaceHeader(table, fitted, headerHeight);
    for (const ReportRow& row : table.rows) {
      const double height = CellsHeight(row.cells, m);
      // A row that does not fit goes to a new page, which first repeats the heading with
      // "(продолжение)" and the header row.
      if (Room() < height) {
        NewPage();
        PlaceHeading(table.heading.isEmpty() ? QString() : table.heading + QStringLiteral(" (продолжение)"),
                     headingHeight);
        PlaceHeader(table, fitted, headerHeight);
      }
      Place(height, [&row, &table, fitted, height](QPainter& p, double top) {
        // Marked rows are both bold and heavily framed; row and table are captured by reference,
        // so the document must still exist when the page is drawn.
        PaintRow(p, row.cells, table.rightAligned, *fitted, top, height, row.marked, row.marked);
      });
    }
    y_ += kGapAfterTable;
    for (const QString& note : table.notes) {
      // A note's height is that of its text wrapped to the table width in an unbounded box.
      const double height = Metrics(note_).boundingRect(QRectF(0, 0, Width(), 1e6), Qt::TextWordWrap, note).height();
      if (Room() < height) NewPage();
      Place(height, [this, note, height](QPainter& p, double top) {
        p.setFont(note_);
        p.setPen(Qt::black);
        p.drawText(QRectF(kLeft, top, Width(), height), Qt::TextWordWrap, note);
      });
    }
    y_ += kGapAfterNotes;
  }

  void AddSignatureLines(const QStringList& labels) {
    if (labels.isEmpty()) return;
    if (pages_.empty()) NewPage();
    // All signature lines are kept on one page: four labels need 4 × 30 + 8 = 128 points of room.
    const double height = double(labels.size()) * kSignatureSpacing + kGapAfterTable;
    if (Room() < height) NewPage();
    y_ += kGapAfterTable;
    for (const QString& label : labels) {
      Place(kSignatureSpacing, [this, label](QPainter& p, double top) {
        p.setFont(signature_);
        p.setPen(QPen(Qt::black, 0.5));
        const QFontMetricsF metrics(signature_, p.device());
        const double baseline = top + kSignatureSpacing - 8;
        const QString text = label + QLatin1Char(':');
        p.drawText(QPointF(kLeft, baseline), text);
        // The line starts at least 80 points from the left margin, or 8 past a longer label, and
        // runs 300 points.
        const double from = kLeft + std::max(80.0, metrics.horizontalAdvance(text) + 8);
        p.drawLine(QPointF(from, baseline + 2), QPointF(from + kSignatureLineLength, baseline + 2));
      });
    }
  }

  std::vector<LaidOutPage>& Pages() { return pages_; }

private:
  double Width() const { return page_.width() - kLeft - kRight; }
  double Room() const { return page_.height() - kBottom - y_; }
  QFontMetricsF Metrics(const QFont& font) const { return QFontMetricsF(font, const_cast<QPaintDevice*>(device_)); }

  void NewPage() {
    pages_.emplace_back();
    y_ = kTop;
  }

  // Something `height` high at the current position.
  void Place(double height, std::function<void(QPainter&, double top)> paint) {
    const double top = y_;
    // The position is fixed now; the closure only paints there later, once the layout is complete.
    pages_.back().draws.push_back([paint = std::move(paint), top](QPainter& p) { paint(p, top); });
    y_ += height;
  }

  void PlaceHeading(const QString& heading, double height) {
    // An empty heading places nothing, and Add passes a height of 0 in that case.
    if (heading.isEmpty()) return;
    Place(height, [this, heading](QPainter& p, double top) {
      p.setFont(heading_);
      p.setPen(Qt::black);
      const QFontMetricsF metrics(heading_, p.device());
      p.drawText(QPointF(kLeft, top + metrics.ascent()), metrics.elidedText(heading, Qt::ElideRight, Width()));
    });
  }

  void PlaceHeader(const ReportTable& table, const std::shared_ptr<const TableMetrics>& m, double height) {
    Place(height, [&table, m, height](QPainter& p, double top) {
      // The header row is always bold, never marked, and left-aligned in every column since no
      // alignment is passed; a heavier rule then separates it from the rows.
      PaintRow(p, table.header, {}, *m, top, height, true, false);
      p.setPen(QPen(Qt::black, 1.2));
      const double width = std::accumulate(m->widths.begin(), m->widths.end(), 0.0);
      p.drawLine(QPointF(kLeft, top + height), QPointF(kLeft + width, top + height));
    });
  }

  const QPaintDevice* device_;
  QSizeF page_;
  QFont heading_, note_, signature_;
  std::vector<LaidOutPage> pages_;
  double y_ = kTop;
};

// The title and export time at the head, the page number at the foot.
void PaintHeadAndFoot(QPainter& painter, const ReportDocument& document, const QSizeF& page, int number, int count) {
  const QString family = ReportFontFamily();
  const QFont bold = chartview::ChartFont(family, kHeadPoints, true, painter.device());
  const QFont plain = chartview::ChartFont(family, kHeadPoints, false, painter.device());
  const QFontMetricsF boldMetrics(bold, painter.device()), plainMetrics(plain, painter.device());
  const double width = page.width() - kLeft - kRight;
  painter.setPen(Qt::black);
  painter.setFont(plain);
  const double timeWidth = plainMetrics.horizontalAdvance(document.exportTime);
  // The export time is right-aligned, and the title is elided to leave 12 points before it.
  painter.drawText(QPointF(page.width() - kRight - timeWidth, kHeadBaseline), document.exportTime);
  painter.setFont(bold);
  painter.drawText(QPointF(kLeft, kHeadBaseline),
                   boldMetrics.elidedText(document.title, Qt::ElideRight, std::max(0.0, width - timeWidth - 12)));
  painter.setPen(QPen(Qt::black, 0.5));
  painter.drawLine(QPointF(kLeft, kHeadBaseline + 5), QPointF(page.width() - kRight, kHeadBaseline + 5));
  painter.setFont(plain);
  const QString pageText = QStringLiteral("Страница %1 из %2").arg(number).arg(count);
  painter.drawText(
      QPointF(page.width() - kRight - plainMetrics.horizontalAdvance(pageText), page.height() - kFootBaseline),
      pageText);
}

QPageLayout WholePage(const QPageSize& size, QPageLayout::Orientation orientation) {
  // Zero margins make the writer's page the whole sheet, in points; chart pages apply their own
  // margins by translating to their paint rectangle.
  return QPageLayout(size, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

}  // namespace

QByteArray ReportPdf(const ReportDocument& document) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(chartview::kPdfResolution);
    writer.setCreator(QStringLiteral("Tervika"));
    writer.setTitle(document.title);
    // The chart pages take the first chart's paper; a report without a
    // chart starts with its tables.
    const QPageLayout chartLayout = document.charts.empty() ? WholePage(QPageSize(QPageSize::A4), QPageLayout::Portrait)
                                                            : document.charts[0].layout;
    // The first page takes the layout set before painting begins; later pages set theirs just
    // before newPage.
    if (!writer.setPageLayout(WholePage(chartLayout.pageSize(), chartLayout.orientation())))
      throw std::invalid_argument("the chart page's paper is not usable");
    QPainter painter;
    if (!painter.begin(&writer)) throw std::runtime_error("the PDF painter cannot start");

    const QSizeF portrait = QPageSize(QPageSize::A4).size(QPageSize::Point);
    // Layout measures with the writer as device before anything is painted, which gives the page
    // count below.
    TableFlow flow(&writer, portrait);
    for (const ReportTable& table : document.tables) flow.Add(table);
    flow.AddSignatureLines(document.signatureLines);
    const int count = int(document.charts.size() + flow.Pages().size());
    const double dotsPerPoint = chartview::kPdfResolution / 72.0;

    // A page per chart, the chart inside its page's margins.
    int number = 0;
    for (const chartview::ChartPage& chart : document.charts) {
      // The first chart uses the page opened by begin; each later chart opens a new page in its
      // own paper and orientation.
      if (number > 0) {
        writer.setPageLayout(WholePage(chart.layout.pageSize(), chart.layout.orientation()));
        if (!writer.newPage()) throw std::runtime_error("the PDF cannot take another page");
      }
      const QRectF printable = chart.layout.paintRect(QPageLayout::Point);
      painter.save();
      // The chart is painted in device dots, offset to its printable area; the head and foot are
      // then drawn with points scaled by resolution/72.
      painter.translate(printable.left() * dotsPerPoint, printable.top() * dotsPerPoint);
      chartview::PaintPage(painter, chart, chartview::kPdfResolution);
      painter.restore();
      painter.save();
      painter.scale(dotsPerPoint, dotsPerPoint);
      PaintHeadAndFoot(painter, document, chart.layout.fullRect(QPageLayout::Point).size(), ++number, count);
      painter.restore();
    }

    for (const LaidOutPage& page : flow.Pages()) {
      writer.setPageLayout(WholePage(QPageSize(QPageSize::A4), QPageLayout::Portrait));
      // A new page is opened only when a page has already been painted, so a report without charts
      // puts its first table page on the writer's first page.
      if (number > 0 && !writer.newPage()) throw std::runtime_error("the PDF cannot take another page");
      painter.save();
      painter.scale(dotsPerPoint, dotsPerPoint);
      for (const Draw& draw : page.draws) draw(painter);
      PaintHeadAndFoot(painter, document, portrait, ++number, count);
      painter.restore();
    }
    painter.end();
  }
  return bytes;
}

}  // namespace report
