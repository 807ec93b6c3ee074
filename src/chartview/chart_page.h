// A printed page of charts: the paper, orientation and margins of a page
// layout, each chart at its place on the sheet (in points from the top left
// of the printable area), scaled down together when they would not fit.
// The same page becomes a PDF document or an image.
#pragma once

#include "chart/chart_description.h"

#include <QByteArray>
#include <QImage>
#include <QPageLayout>
#include <QRectF>
#include <vector>

class QPainter;

namespace chartview {

struct PlacedChart {
  const chart::ChartDescription* model = nullptr;
  QRectF place;  // points
};

struct ChartPage {
  QPageLayout layout;
  std::vector<PlacedChart> charts;
  QChar decimalPoint = QLatin1Char('.');
  QString title;  // the document's title
};

// The page a chart description is printed on, with the chart at its place.
ChartPage PageOf(const chart::ChartDescription& chart, QChar decimalPoint);

// Device pixels per inch of the PDF copy: curves denser than this are
// reduced to what it can show.
constexpr int kPdfResolution = 150;

// A PDF document of the page, or of the pages in order (titled by the first).
QByteArray PdfDocument(const ChartPage& page);
QByteArray PdfDocument(const std::vector<ChartPage>& pages);
QImage PageImage(const ChartPage& page, int dotsPerInch);

// Paints the page onto a painter whose device is the page at `dotsPerInch`.
void PaintPage(QPainter& painter, const ChartPage& page, double dotsPerInch);

}  // namespace chartview
