#include "report/report_pages.h"

#include "chartview/chart_painter.h"
#include "report/number_fitting.h"
#include "report/report_font.h"
#include "report/shaped_texts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <stdexcept>

namespace report {

namespace {

// Table pages: portrait A4, sizes in points.
constexpr double kLeft = 40, kRight = 40, kTop = 56, kBottom = 50;
constexpr double kHeadBaseline = 36;  // from the top of the page
constexpr double kFootBaseline = 28;  // from the bottom of the page
constexpr double kHeadPoints = 8;
constexpr double kHeadingPoints = 10;
constexpr double kTablePoints = 7;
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

// The report's fonts, each made, measured and its texts shaped once for
// the whole document.
class ReportFonts {
public:
  explicit ReportFonts(const QPaintDevice* device) : device_(device), family_(ReportFontFamily()) {}

  ShapedTexts& Texts(double points, bool bold) {
    std::unique_ptr<ShapedTexts>& texts = texts_[{points, bold}];
    if (!texts) texts = std::make_unique<ShapedTexts>(chartview::ChartFont(family_, points, bold, device_), device_);
    return *texts;
  }
  QFontMetricsF Metrics(double points, bool bold) {
    return QFontMetricsF(Texts(points, bold).Font(), const_cast<QPaintDevice*>(device_));
  }

private:
  const QPaintDevice* device_;
  QString family_;
  std::map<std::pair<double, bool>, std::unique_ptr<ShapedTexts>> texts_;
};

// A table's columns fitted to the width: their natural widths (a number
// column no wider than a number needs), scaled down with the font when
// they are too wide (the first column gives way last), or spread to the
// full width.
struct TableMetrics {
  ShapedTexts* plain = nullptr;
  ShapedTexts* bold = nullptr;
  double lineHeight = 0, ascent = 0;
  std::vector<double> widths;
  double width = 0;  // of them all
};

bool IsNumeric(const ReportTable& table, std::size_t column) {
  return column < table.numeric.size() && table.numeric[column];
}

double TextWidth(ShapedTexts& texts, const ReportCell& cell) {
  double width = 0;
  for (const QString& line : cell) width = std::max(width, texts.Advance(line));
  return width;
}

// The same in a number column: a number counts no wider than `numberWidth`.
double NumberCellWidth(ShapedTexts& texts, const ReportCell& cell, double numberWidth) {
  double width = 0;
  for (const QString& line : cell) {
    double advance = texts.Advance(line);
    if (advance > numberWidth && IsNumberText(line)) advance = numberWidth;
    width = std::max(width, advance);
  }
  return width;
}

TableMetrics FitTable(const ReportTable& table, ReportFonts& fonts, double available) {
  const std::size_t columns = table.header.size();
  auto natural = [&](double points) {
    ShapedTexts& plain = fonts.Texts(points, false);
    ShapedTexts& bold = fonts.Texts(points, true);
    const double numberWidth = NumberColumnWidth([&bold](const QString& text) { return bold.Advance(text); });
    std::vector<double> header(columns, 0.0), widths(columns, 0.0);
    for (std::size_t c = 0; c < columns; ++c) header[c] = TextWidth(bold, table.header[c]);
    for (const ReportRow& row : table.rows)
      for (std::size_t c = 0; c < columns && c < row.cells.size(); ++c) {
        ShapedTexts& texts = row.marked ? bold : plain;
        const double width =
            IsNumeric(table, c) ? NumberCellWidth(texts, row.cells[c], numberWidth) : TextWidth(texts, row.cells[c]);
        widths[c] = std::max(widths[c], width);
      }
    for (std::size_t c = 0; c < columns; ++c) widths[c] = std::max(widths[c], header[c]) + 2 * kPad + 1;
    return widths;
  };
  double points = kTablePoints;
  std::vector<double> widths = natural(points);
  const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
  if (total > available) {
    points = std::max(kSmallestTablePoints, kTablePoints * available / total);
    widths = natural(points);
    const double excess = std::accumulate(widths.begin(), widths.end(), 0.0) - available;
    if (excess > 0 && !widths.empty()) widths[0] = std::max(kNarrowestFirstColumn, widths[0] - excess);
  } else if (total > 0) {
    for (double& w : widths) w *= available / total;
  }
  TableMetrics m;
  m.plain = &fonts.Texts(points, false);
  m.bold = &fonts.Texts(points, true);
  const QFontMetricsF metrics = fonts.Metrics(points, true);
  m.lineHeight = metrics.lineSpacing();
  m.ascent = metrics.ascent();
  m.widths = std::move(widths);
  m.width = std::accumulate(m.widths.begin(), m.widths.end(), 0.0);
  return m;
}

double CellsHeight(const std::vector<ReportCell>& cells, const TableMetrics& m) {
  qsizetype lines = 1;
  for (const ReportCell& cell : cells) lines = std::max(lines, cell.size());
  return double(lines) * m.lineHeight + 2 * kPad;
}

// One row of cells with its frame at `top`.
void PaintRow(QPainter& painter, const ReportTable& table, const std::vector<ReportCell>& cells, const TableMetrics& m,
              double top, double height, bool header, bool marked) {
  const QRectF frame(kLeft, top, m.width, height);
  if (marked) painter.fillRect(frame, kMarkedFill);
  painter.setPen(QPen(Qt::black, marked ? 1.5 : 0.5));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(frame);
  painter.setPen(QPen(Qt::black, 0.5));
  double x = kLeft;
  for (std::size_t c = 0; c + 1 < m.widths.size(); ++c) {
    x += m.widths[c];
    painter.drawLine(QPointF(x, top), QPointF(x, top + height));
  }
  ShapedTexts& texts = header || marked ? *m.bold : *m.plain;
  auto advance = [&texts](const QString& text) { return texts.Advance(text); };
  x = kLeft;
  for (std::size_t c = 0; c < m.widths.size() && c < cells.size(); ++c) {
    const double inner = m.widths[c] - 2 * kPad;
    const bool numeric = !header && IsNumeric(table, c);
    for (qsizetype l = 0; l < cells[c].size(); ++l) {
      QString text = cells[c][l];
      double width = texts.Advance(text);
      if (width > inner) {
        text = numeric ? FittedNumber(text, inner, advance)
                       : QFontMetricsF(texts.Font(), painter.device()).elidedText(text, Qt::ElideRight, inner);
        width = texts.Advance(text);
      }
      const double left = numeric ? x + kPad + inner - width : x + kPad;
      texts.Draw(painter, QPointF(left, top + kPad + m.ascent + double(l) * m.lineHeight), text);
    }
    x += m.widths[c];
  }
}

// The head and foot of every page: the title and the time of the export at
// the head, the period and the page's number at the foot.
class HeadAndFoot {
public:
  HeadAndFoot(const ReportDocument& document, ReportFonts& fonts)
      : document_(document), plain_(fonts.Texts(kHeadPoints, false)), bold_(fonts.Texts(kHeadPoints, true)) {}

  void Paint(QPainter& painter, const QSizeF& page, int number, int count) {
    const double right = page.width() - kRight;
    painter.setPen(Qt::black);
    const double timeWidth = plain_.Advance(document_.exportTime);
    plain_.Draw(painter, QPointF(right - timeWidth, kHeadBaseline), document_.exportTime);
    if (title_.isNull()) {
      const double room = std::max(0.0, page.width() - kLeft - kRight - timeWidth - 12);
      title_ = QFontMetricsF(bold_.Font(), painter.device()).elidedText(document_.title, Qt::ElideRight, room);
    }
    bold_.Draw(painter, QPointF(kLeft, kHeadBaseline), title_);
    painter.setPen(QPen(Qt::black, 0.5));
    painter.drawLine(QPointF(kLeft, kHeadBaseline + 5), QPointF(right, kHeadBaseline + 5));
    const double foot = page.height() - kFootBaseline;
    plain_.Draw(painter, QPointF(kLeft, foot), document_.period);
    const QString pageText = QStringLiteral("Страница %1 из %2").arg(number).arg(count);
    plain_.Draw(painter, QPointF(right - plain_.Advance(pageText), foot), pageText);
  }

private:
  const ReportDocument& document_;
  ShapedTexts& plain_;
  ShapedTexts& bold_;
  QString title_;  // cut to the room beside the time
};

// What the table pages need to be drawn: the writer and its painter, the
// head and foot, and the page count laid out before.
struct PageOutput {
  QPdfWriter& writer;
  QPainter& painter;
  HeadAndFoot& headAndFoot;
  int pageCount = 0;
  int chartPages = 0;  // before the table pages
};

// Lays the tables, their notes and the signature lines out onto portrait
// pages, top to bottom. Without an output it only lays out: it counts the
// pages and fits each table's columns; with one it draws each page and
// starts the next as it goes, with the columns fitted before.
class TableFlow {
public:
  TableFlow(ReportFonts& fonts, const QPaintDevice* device, const QSizeF& page, PageOutput* output)
      : fonts_(fonts), device_(device), page_(page), output_(output) {}

  // The table's columns: fitted here when laying out, as fitted then when drawing.
  void Add(const ReportTable& table, std::vector<TableMetrics>& fitted, std::size_t index) {
    if (table.newPage || pages_ == 0) NewPage();
    if (!output_) fitted.push_back(FitTable(table, fonts_, Width()));
    const TableMetrics& m = fitted[index];
    const double headerHeight = CellsHeight(table.header, m);
    const double headingHeight = table.heading.isEmpty() ? 0 : fonts_.Metrics(kHeadingPoints, true).lineSpacing() + 4;
    const double first = table.rows.empty() ? 0 : CellsHeight(table.rows.front().cells, m);
    if (Room() < headingHeight + headerHeight + first) NewPage();
    PlaceHeading(table.heading, headingHeight);
    PlaceHeader(table, m, headerHeight);
    for (const ReportRow& row : table.rows) {
      const double height = CellsHeight(row.cells, m);
      if (Room() < height) {
        NewPage();
        PlaceHeading(table.heading.isEmpty() ? QString() : table.heading + QStringLiteral(" (продолжение)"),
                     headingHeight);
        PlaceHeader(table, m, headerHeight);
      }
      if (output_) PaintRow(output_->painter, table, row.cells, m, y_, height, false, row.marked);
      y_ += height;
    }
    y_ += kGapAfterTable;
    const QFont& noteFont = fonts_.Texts(kNotePoints, false).Font();
    const QFontMetricsF noteMetrics(noteFont, const_cast<QPaintDevice*>(device_));
    for (const QString& note : table.notes) {
      const double height = noteMetrics.boundingRect(QRectF(0, 0, Width(), 1e6), Qt::TextWordWrap, note).height();
      if (Room() < height) NewPage();
      if (output_) {
        QPainter& p = output_->painter;
        p.setFont(noteFont);
        p.setPen(Qt::black);
        p.drawText(QRectF(kLeft, y_, Width(), height), Qt::TextWordWrap, note);
      }
      y_ += height;
    }
    y_ += kGapAfterNotes;
  }

  void AddSignatureLines(const QStringList& labels) {
    if (labels.isEmpty()) return;
    if (pages_ == 0) NewPage();
    const double height = double(labels.size()) * kSignatureSpacing + kGapAfterTable;
    if (Room() < height) NewPage();
    y_ += kGapAfterTable;
    ShapedTexts& texts = fonts_.Texts(kSignaturePoints, false);
    for (const QString& label : labels) {
      if (output_) {
        QPainter& p = output_->painter;
        p.setPen(QPen(Qt::black, 0.5));
        const double baseline = y_ + kSignatureSpacing - 8;
        const QString text = label + QLatin1Char(':');
        texts.Draw(p, QPointF(kLeft, baseline), text);
        const double from = kLeft + std::max(80.0, texts.Advance(text) + 8);
        p.drawLine(QPointF(from, baseline + 2), QPointF(from + kSignatureLineLength, baseline + 2));
      }
      y_ += kSignatureSpacing;
    }
  }

  int Pages() const { return pages_; }

private:
  double Width() const { return page_.width() - kLeft - kRight; }
  double Room() const { return page_.height() - kBottom - y_; }

  // The first table page follows the chart pages, or is the first page.
  void NewPage() {
    ++pages_;
    y_ = kTop;
    if (!output_) return;
    QPdfWriter& writer = output_->writer;
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    if (output_->chartPages + pages_ > 1 && !writer.newPage())
      throw std::runtime_error("the PDF cannot take another page");
    QPainter& painter = output_->painter;
    painter.resetTransform();
    const double dotsPerPoint = chartview::kPdfResolution / 72.0;
    painter.scale(dotsPerPoint, dotsPerPoint);
    output_->headAndFoot.Paint(painter, page_, output_->chartPages + pages_, output_->pageCount);
  }

  void PlaceHeading(const QString& heading, double height) {
    if (heading.isEmpty()) return;
    if (output_) {
      ShapedTexts& texts = fonts_.Texts(kHeadingPoints, true);
      QPainter& p = output_->painter;
      p.setPen(Qt::black);
      const QFontMetricsF metrics(texts.Font(), p.device());
      const QString shown =
          texts.Advance(heading) <= Width() ? heading : metrics.elidedText(heading, Qt::ElideRight, Width());
      texts.Draw(p, QPointF(kLeft, y_ + metrics.ascent()), shown);
    }
    y_ += height;
  }

  void PlaceHeader(const ReportTable& table, const TableMetrics& m, double height) {
    if (output_) {
      QPainter& p = output_->painter;
      PaintRow(p, table, table.header, m, y_, height, true, false);
      p.setPen(QPen(Qt::black, 1.2));
      p.drawLine(QPointF(kLeft, y_ + height), QPointF(kLeft + m.width, y_ + height));
    }
    y_ += height;
  }

  ReportFonts& fonts_;
  const QPaintDevice* device_;
  QSizeF page_;
  PageOutput* output_;
  int pages_ = 0;
  double y_ = kTop;
};

QPageLayout WholePage(const QPageSize& size, QPageLayout::Orientation orientation) {
  return QPageLayout(size, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

}  // namespace

void SetTables(ReportDocument& document, std::vector<ReportTable> tables) {
  document.tableCount = tables.size();
  document.table = [shared = std::make_shared<const std::vector<ReportTable>>(std::move(tables))](std::size_t i) {
    return (*shared)[i];
  };
}

void WriteReportPdf(const ReportDocument& document, QIODevice& out) {
  QPdfWriter writer(&out);
  writer.setResolution(chartview::kPdfResolution);
  writer.setCreator(QStringLiteral("Tervika"));
  writer.setTitle(document.title);
  // The chart pages take the first chart's paper; a report without a
  // chart starts with its tables.
  const QPageLayout chartLayout =
      document.charts.empty() ? WholePage(QPageSize(QPageSize::A4), QPageLayout::Portrait) : document.charts[0].layout;
  if (!writer.setPageLayout(WholePage(chartLayout.pageSize(), chartLayout.orientation())))
    throw std::invalid_argument("the chart page's paper is not usable");
  const QSizeF portrait = QPageSize(QPageSize::A4).size(QPageSize::Point);
  ReportFonts fonts(&writer);

  // Laid out first, for the page count and the tables' columns.
  std::vector<TableMetrics> fitted;
  fitted.reserve(document.tableCount);
  TableFlow layout(fonts, &writer, portrait, nullptr);
  for (std::size_t i = 0; i < document.tableCount; ++i) layout.Add(document.table(i), fitted, i);
  layout.AddSignatureLines(document.signatureLines);
  const int count = int(document.charts.size()) + layout.Pages();

  QPainter painter;
  if (!painter.begin(&writer)) throw std::runtime_error("the PDF painter cannot start");
  HeadAndFoot headAndFoot(document, fonts);
  // A page per chart, the chart inside its page's margins.
  const double dotsPerPoint = chartview::kPdfResolution / 72.0;
  int number = 0;
  for (const chartview::ChartPage& chart : document.charts) {
    if (number > 0) {
      writer.setPageLayout(WholePage(chart.layout.pageSize(), chart.layout.orientation()));
      if (!writer.newPage()) throw std::runtime_error("the PDF cannot take another page");
    }
    const QRectF printable = chart.layout.paintRect(QPageLayout::Point);
    painter.save();
    painter.translate(printable.left() * dotsPerPoint, printable.top() * dotsPerPoint);
    chartview::PaintPage(painter, chart, chartview::kPdfResolution);
    painter.restore();
    painter.save();
    painter.scale(dotsPerPoint, dotsPerPoint);
    headAndFoot.Paint(painter, chart.layout.fullRect(QPageLayout::Point).size(), ++number, count);
    painter.restore();
  }

  PageOutput output{writer, painter, headAndFoot, count, number};
  TableFlow flow(fonts, &writer, portrait, &output);
  for (std::size_t i = 0; i < document.tableCount; ++i) flow.Add(document.table(i), fitted, i);
  flow.AddSignatureLines(document.signatureLines);
  painter.end();
}

}  // namespace report
