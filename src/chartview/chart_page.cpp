/*
 * Paints pages of charts onto a QPainter and turns them into a PDF or a raster image. PaintPage
 * shrinks all of a page's charts by one common factor so that together they fit the printable
 * area, then lays out and paints each chart in point units. PdfDocument paints its pages in order
 * into an in-memory buffer. PageImage sizes a white image to the full paper and moves the painter
 * past the margins before painting.
 */
#include "chartview/chart_page.h"

#include "chartview/chart_painter.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace chartview {

void PaintPage(QPainter& painter, const ChartPage& page, double dotsPerInch) {
  const QRectF area = page.layout.paintRect(QPageLayout::Point);
  QRectF used;
  // Places are measured from the printable area's top left, so the union's right and bottom edges
  // are the room the charts need.
  for (const PlacedChart& c : page.charts) used |= c.place;
  double fit = 1;
  // This only ever shrinks: charts reaching right 800 and bottom 300 on a 400 by 600 area give
  // min(1, 0.5, 2) = 0.5. A union with no positive right and bottom keeps 1, which also avoids
  // dividing by zero.
  if (used.right() > 0 && used.bottom() > 0)
    fit = std::min({1.0, area.width() / used.right(), area.height() / used.bottom()});
  const double dotsPerPoint = dotsPerInch / 72.0;
  for (const PlacedChart& c : page.charts) {
    painter.save();
    // One unit is one point of the chart.
    painter.scale(dotsPerPoint * fit, dotsPerPoint * fit);
    const QRectF frame(c.place.topLeft(), c.place.size());
    LayoutOptions options;
    options.decimalPoint = page.decimalPoint;
    // Each chart is laid out against the painter's device, so its text metrics follow that
    // device's resolution.
    const ChartLayout layout = LayoutChart(*c.model, chart::MeasureExtents(*c.model), frame, painter.device(), options);
    PaintChart(painter, *c.model, layout);
    painter.restore();
  }
}

ChartPage PageOf(const chart::ChartDescription& chart, QChar decimalPoint) {
  ChartPage page;
  page.layout = chart.page.layout;
  page.charts.push_back({&chart, chart.place});
  page.decimalPoint = decimalPoint;
  page.title = chart.page.name;
  return page;
}

QByteArray PdfDocument(const ChartPage& page) { return PdfDocument(std::vector<ChartPage>{page}); }

QByteArray PdfDocument(const std::vector<ChartPage>& pages) {
  if (pages.empty()) throw std::invalid_argument("a PDF document of no pages");
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(kPdfResolution);
    writer.setCreator(QStringLiteral("Tervika"));
    writer.setTitle(pages.front().title);
    if (!writer.setPageLayout(pages.front().layout)) throw std::invalid_argument("the margins do not fit the paper");
    QPainter painter;
    if (!painter.begin(&writer)) throw std::runtime_error("the PDF painter cannot start");
    for (std::size_t i = 0; i < pages.size(); ++i) {
      // A later page's layout is set before newPage so that the new page takes it; the first
      // page's layout was set before the painter began.
      if (i > 0) {
        if (!writer.setPageLayout(pages[i].layout)) throw std::invalid_argument("the margins do not fit the paper");
        if (!writer.newPage()) throw std::runtime_error("the PDF cannot take another page");
      }
      PaintPage(painter, pages[i], kPdfResolution);
    }
    painter.end();
  }
  return bytes;
}

QImage PageImage(const ChartPage& page, int dotsPerInch) {
  const QSizeF paper = page.layout.fullRect(QPageLayout::Point).size();
  QImage image((paper * dotsPerInch / 72.0).toSize(), QImage::Format_RGB32);
  // This converts inches to metres, for example 150 dpi / 0.0254 ≈ 5906 dots per metre.
  image.setDotsPerMeterX(int(std::lround(dotsPerInch / 0.0254)));
  image.setDotsPerMeterY(int(std::lround(dotsPerInch / 0.0254)));
  image.fill(Qt::white);
  QPainter painter(&image);
  // The printable area starts inside the margins.
  const QRectF area = page.layout.paintRect(QPageLayout::Point);
  painter.translate(area.left() * dotsPerInch / 72.0, area.top() * dotsPerInch / 72.0);
  PaintPage(painter, page, dotsPerInch);
  return image;
}

}  // namespace chartview
