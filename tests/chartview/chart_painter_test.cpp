// The picture: a legend that names every curve, dense curves drawn with
// fewer points but the same pixels, and a page that stays inside its frame.
#include "chartview/chart_page.h"
#include "chartview/chart_painter.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace chartview;

namespace {

// `count` series of a few points each, with long names.
chart::ChartDescription ModelWithSeries(int count) {
  chart::ChartDescription model;
  model.x.numberFormat = QStringLiteral("dd.mm.yyyy hh:mm:ss");
  model.y[0].title = QStringLiteral("Температура,°С (Кан. 1)");
  for (int i = 0; i < count; ++i) {
    chart::Series s;
    s.name = QStringLiteral("%1/Склад № %2, стеллаж %3.txt").arg(1 + i % 2).arg(i / 2 + 1).arg(i % 7 + 1);
    s.colour = QColor::fromHsv((i * 37) % 360, 200, 200);
    std::vector<double> x, y;
    for (int k = 0; k < 20; ++k) x.push_back(46357 + k / 24.0), y.push_back(15 + std::sin(k + i) * 5);
    s.x = chart::ValueColumn::Owning(x);
    s.y = chart::ValueColumn::Owning(y);
    model.series.push_back(s);
  }
  return model;
}

ChartPage A4Page(const chart::ChartDescription& model) {
  ChartPage page;
  page.layout =
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(52, 55, 52, 55), QPageLayout::Point);
  page.charts.push_back({&model, QRectF(1, 1, 670, 490)});
  return page;
}

QString PdfText(const QByteArray& pdf) {
  QTemporaryDir dir;
  QFile file(dir.filePath("chart.pdf"));
  file.open(QIODevice::WriteOnly);
  file.write(pdf);
  file.close();
  QProcess p;
  p.start("pdftotext", {"-raw", file.fileName(), "-"});
  EXPECT_TRUE(p.waitForFinished(60000));
  return QString::fromUtf8(p.readAllStandardOutput());
}

QImage Picture(const chart::ChartDescription& model, bool reduce, bool spans = true) {
  QImage image(900, 650, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  const double scale = image.logicalDpiX() / 72.0;
  painter.scale(scale, scale);  // points to pixels
  LayoutOptions options;
  options.reduce = reduce;
  options.spans = spans;
  const QRectF frame(0, 0, image.width() / scale, image.height() / scale);
  PaintChart(painter, model, LayoutChart(model, chart::MeasureExtents(model), frame, &image, options));
  return image;
}

}  // namespace

TEST(ChartPainter, TheLegendNamesEveryCurveInFullAndStaysOnThePage) {
  for (int count : {11, 400}) {
    const chart::ChartDescription model = ModelWithSeries(count);
    QString text = PdfText(PdfDocument(A4Page(model)));
    text.replace('\n', ' ');
    for (const chart::Series& s : model.series)
      ASSERT_TRUE(text.contains(s.name)) << count << " curves: \"" << s.name.toStdString() << "\" missing";

    QImage probe(10, 10, QImage::Format_RGB32);
    const ChartLayout layout = LayoutChart(model, chart::MeasureExtents(model), QRectF(1, 1, 670, 490), &probe);
    EXPECT_TRUE(QRectF(1, 1, 670, 490).contains(layout.legendBox)) << count;
    EXPECT_GT(layout.plot.height(), 120) << count << " curves leave room for the plot";
    EXPECT_LE(layout.legendBox.bottom(), 491);
    if (count == 11)
      EXPECT_EQ(layout.legendPoints, 8) << "11 names fit at the chart's own size";
    else
      EXPECT_LT(layout.legendPoints, 8);
  }
}

TEST(ChartPainter, ThirtyOneDevicesLeaveTheLegendAThirdOfTheChartInAReadableSize) {
  const chart::ChartDescription model = ModelWithSeries(62 + 4);  // both channels and two pairs of limit lines
  QImage probe(10, 10, QImage::Format_RGB32);
  const QRectF frame(1, 1, 670, 490);
  const ChartLayout layout = LayoutChart(model, chart::MeasureExtents(model), frame, &probe);
  EXPECT_LE(layout.legendBox.height(), frame.height() / 3 + 1);
  EXPECT_GE(layout.legendPoints, 6) << "names stay readable";
  EXPECT_GE(layout.legendColumns, 4);
  EXPECT_GT(layout.plot.height(), frame.height() / 2);
}

// Three dense curves of 8192 points, the last on the secondary axis.
chart::ChartDescription DenseModel() {
  chart::ChartDescription model;
  model.x.numberFormat = QStringLiteral("dd.mm.yyyy hh:mm:ss");
  for (int i = 0; i < 3; ++i) {
    chart::Series s;
    s.colour = QColor::fromHsv(i * 120, 255, 200);
    s.smooth = true;
    s.axis = i == 2 ? chart::AxisSide::Secondary : chart::AxisSide::Primary;
    std::vector<double> x(8192), y(8192);
    for (int k = 0; k < 8192; ++k) {
      x[k] = 46357 + k / 288.0;
      y[k] = 20 + 5 * std::sin(k / (200.0 + 50 * i)) + std::sin(k * 1.7) * (i + 1);
    }
    s.x = chart::ValueColumn::Owning(x);
    s.y = chart::ValueColumn::Owning(y);
    s.name = QString::number(i);
    model.series.push_back(s);
  }
  return model;
}

TEST(ChartPainter, ReducedDenseCurvesGiveTheSamePicture) {
  const chart::ChartDescription model = DenseModel();
  for (bool spans : {true, false}) {
    const QImage reduced = Picture(model, true, spans), full = Picture(model, false, spans);
    int differing = 0, worst = 0;
    for (int y = 0; y < full.height(); ++y)
      for (int x = 0; x < full.width(); ++x) {
        const QRgb a = full.pixel(x, y), b = reduced.pixel(x, y);
        const int d =
            std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        differing += d > 0;
        worst = std::max(worst, d);
      }
    EXPECT_EQ(differing, 0) << (spans ? "spans" : "pen") << ": the largest difference is " << worst;
  }
}

// Pixel spans must paint what the pen paints, give or take the edge pixels
// where the pen's outline and the spans round differently.
TEST(ChartPainter, DenseCurvesAsSpansLookLikeThePensStroke) {
  const chart::ChartDescription model = DenseModel();
  const QImage spans = Picture(model, true, true), pen = Picture(model, true, false);
  auto inked = [](const QImage& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && image.pixel(x, y) != qRgb(255, 255, 255);
  };
  // Every inked pixel of one picture has an inked pixel of the other within one pixel.
  auto strays = [&](const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) {
        if (!inked(a, x, y)) continue;
        bool near = false;
        for (int dy = -1; dy <= 1 && !near; ++dy)
          for (int dx = -1; dx <= 1 && !near; ++dx) near = inked(b, x + dx, y + dy);
        count += !near;
      }
    return count;
  };
  EXPECT_EQ(strays(spans, pen), 0);
  EXPECT_EQ(strays(pen, spans), 0);
  int inkSpans = 0, inkPen = 0;
  for (int y = 0; y < pen.height(); ++y)
    for (int x = 0; x < pen.width(); ++x) inkSpans += inked(spans, x, y), inkPen += inked(pen, x, y);
  EXPECT_NEAR(double(inkSpans) / inkPen, 1.0, 0.1) << "the curves are as thick as the pen's";
}

// Values far beyond a fixed axis end (here 1.7e308 on an axis up to 30) and
// limits near the largest double: the chart is laid out and painted, the
// markers of points far off the picture are left out.
TEST(ChartPainter, ValuesFarBeyondTheAxesArePaintedWithoutFault) {
  chart::ChartDescription model = ModelWithSeries(2);
  model.series[0].marker.shape = chart::MarkerShape::Square;
  model.series[0].y = chart::ValueColumn::Owning({20, 1.7e308, -1.7e308, 21, 22});
  model.series[0].x = chart::ValueColumn::Owning({46357, 46357.1, 46357.2, 46357.3, 46357.4});
  chart::Series limit = model.series[1];
  limit.dashed = true;
  limit.y = chart::ValueColumn::Owning({1.7e308, 1.7e308});
  limit.x = chart::ValueColumn::Owning({46357, 46358});
  model.series.push_back(limit);
  for (bool fixed : {false, true}) {
    model.y[0].maximumAuto = !fixed;
    model.y[0].maximum = 30;
    const QImage image = Picture(model, true);
    EXPECT_FALSE(image.isNull()) << fixed;
  }
}

namespace {

// A picture that keeps only how far from its origin anything was drawn, in
// device pixels: Qt takes time in proportion to a stroke's length, drawn
// off the picture or not.
class ReachEngine : public QPaintEngine {
public:
  ReachEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  double farthest = 0;

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }
  void updateState(const QPaintEngineState& state) override {
    if (state.state() & QPaintEngine::DirtyTransform) transform_ = state.transform();
  }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
    for (int i = 0; i < count; ++i) Reach(points[i]);
  }
  void drawPath(const QPainterPath& path) override {
    const QRectF r = path.controlPointRect();
    Reach(r.topLeft()), Reach(r.bottomRight());
  }
  void drawLines(const QLineF* lines, int count) override {
    for (int i = 0; i < count; ++i) Reach(lines[i].p1()), Reach(lines[i].p2());
  }
  void drawRects(const QRectF* rects, int count) override {
    for (int i = 0; i < count; ++i) Reach(rects[i].topLeft()), Reach(rects[i].bottomRight());
  }
  void drawPoints(const QPointF* points, int count) override {
    for (int i = 0; i < count; ++i) Reach(points[i]);
  }
  void drawTextItem(const QPointF& p, const QTextItem&) override { Reach(p); }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

private:
  void Reach(const QPointF& p) {
    const QPointF d = transform_.map(p);
    const double v = std::max(std::abs(d.x()), std::abs(d.y()));
    farthest = std::isfinite(v) ? std::max(farthest, v) : std::numeric_limits<double>::infinity();
  }
  QTransform transform_;
};

class ReachDevice : public QPaintDevice {
public:
  QPaintEngine* paintEngine() const override { return &engine; }
  mutable ReachEngine engine;

protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth:
        return 900;
      case PdmHeight:
        return 650;
      case PdmWidthMM:
        return 238;
      case PdmHeightMM:
        return 172;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      default:
        return QPaintDevice::metric(m);
    }
  }
};

}  // namespace

// A curve whose values lie far beyond a fixed axis end, but not so far that
// Qt gives up on them (a few million pixels off the picture), took a second
// and more per segment to paint: every line, smooth curve, dashed limit line
// and dense curve is cut off near the picture, and what shows is unchanged.
// A dense curve's pixel spans end near the picture too (1.7e308 made one of
// them an int out of range).
TEST(ChartPainter, CurvesFarBeyondAFixedAxisAreCutOffNearThePicture) {
  chart::ChartDescription model = ModelWithSeries(2);
  model.y[0].minimumAuto = model.y[0].maximumAuto = false;
  model.y[0].minimum = 0, model.y[0].maximum = 30;
  model.series[0].y = chart::ValueColumn::Owning({20, 3e5, -3e5, 21, 22});
  model.series[0].x = chart::ValueColumn::Owning({46357, 46357.1, 46357.2, 46357.3, 46357.4});
  chart::Series limit = model.series[1];
  limit.dashed = true;
  limit.y = chart::ValueColumn::Owning({25, -2e5});
  limit.x = chart::ValueColumn::Owning({46357, 46358});
  model.series.push_back(limit);
  chart::Series dense = model.series[1];
  std::vector<double> x(4096), y(4096);
  for (int k = 0; k < 4096; ++k)
    x[k] = 46357 + k / 4096.0, y[k] = k == 2048 ? 1.7e308 : k % 512 == 0 ? 4e5 : 10 + k % 7;
  dense.x = chart::ValueColumn::Owning(x);
  dense.y = chart::ValueColumn::Owning(y);
  model.series.push_back(dense);
  for (bool smooth : {false, true}) {
    model.series[0].smooth = smooth;
    ReachDevice device;
    QPainter painter(&device);
    const QRectF frame(0, 0, 900, 650);
    QImage probe(10, 10, QImage::Format_RGB32);
    PaintChart(painter, model, LayoutChart(model, chart::MeasureExtents(model), frame, &probe));
    painter.end();
    EXPECT_LT(device.engine.farthest, 2000) << (smooth ? "smooth" : "straight");
    EXPECT_FALSE(Picture(model, true).isNull()) << "dense curves as pixel spans";
  }

  // The same lines, ending a plot's height beyond the axis: the same pixels.
  model.x.minimumAuto = model.x.maximumAuto = false;
  model.x.minimum = 46357, model.x.maximum = 46357.1;
  model.series.resize(1);
  model.series[0].smooth = false;
  chart::ChartDescription near = model;
  const double t = 60.0 / (3e5 - 20);  // from 20 on the way to 3e5, where the value is 80
  near.series[0].x = chart::ValueColumn::Owning({46357, 46357 + 0.1 * t});
  near.series[0].y = chart::ValueColumn::Owning({20, 80});
  model.series[0].x = chart::ValueColumn::Owning({46357, 46357.1});
  model.series[0].y = chart::ValueColumn::Owning({20, 3e5});
  const QImage far = Picture(model, true), close = Picture(near, true);
  int worst = 0;
  for (int py = 0; py < far.height(); ++py)
    for (int px = 0; px < far.width(); ++px) {
      const QRgb a = far.pixel(px, py), b = close.pixel(px, py);
      worst = std::max(
          {worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
    }
  EXPECT_LE(worst, 2);
}

// Crowded axes show every n-th label: on every axis no two labels overlap,
// each lies inside the frame, and a label is left out only where the
// labels would crowd (a time step far below the span still leaves labels).
TEST(ChartPainter, AxisLabelsNeverOverlapAndStayInsideTheFrame) {
  const double day = 46357;  // 01.12.2026
  const struct Case {
    const char* what;
    double yStep;       // 0: automatic
    double yMin, yMax;  // fixed value axis
    double xFrom, xTo;  // sample times
    double xStep;       // 0: automatic
    bool secondary;
    std::size_t fewestTimeLabels;
  } cases[] = {
      {"a division of 0.5 on -5..30", 0.5, -5, 30, day, day + 1, 0, false, 2},
      {"the same on both value axes", 0.5, -5, 30, day, day + 1, 0, true, 2},
      {"a minute over 30 years", 0, -5, 30, day - 10957, day, 1.0 / 1440, false, 2},
      {"an hour over three months", 0, -5, 30, day - 91, day, 1.0 / 24, false, 2},
      {"a second over a day", 0.001, 0, 1000, day, day + 1, 1.0 / 86400, true, 2},
      {"a short range", 0, -5, 30, day + 0.48, day + 0.52, 0, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    chart::ChartDescription model;
    model.x.dateTimeFormat = QStringLiteral("dd.mm.yyyy hh:mm:ss");
    model.x.dateFormat = QStringLiteral("dd.mm.yyyy");
    model.x.stepAuto = c.xStep == 0;
    model.x.step = c.xStep;
    for (chart::Axis& y : model.y) {
      y.minimumAuto = y.maximumAuto = false;
      y.minimum = c.yMin;
      y.maximum = c.yMax;
      y.stepAuto = c.yStep == 0;
      y.step = c.yStep;
    }
    for (int side = 0; side < (c.secondary ? 2 : 1); ++side) {
      chart::Series s;
      s.axis = chart::AxisSide(side);
      s.x = chart::ValueColumn::Owning({c.xFrom, c.xTo});
      s.y = chart::ValueColumn::Owning({c.yMin, c.yMax});
      model.series.push_back(s);
    }
    for (const QSizeF size : {QSizeF(670, 490), QSizeF(400, 300)}) {
      SCOPED_TRACE(size.width());
      QImage image(size.toSize() * 2, QImage::Format_RGB32);
      image.setDotsPerMeterX(int(144 / 0.0254));
      image.setDotsPerMeterY(int(144 / 0.0254));
      const QRectF frame(QPointF(0, 0), size);
      const ChartLayout layout = LayoutChart(model, chart::MeasureExtents(model), frame, &image);
      const std::vector<AxisLabel> labels = AxisLabels(model, layout, &image);
      std::size_t time = 0, values = 0;
      for (std::size_t i = 0; i < labels.size(); ++i) {
        time += labels[i].axis == AxisLabel::Time;
        values += labels[i].axis == AxisLabel::Primary;
        EXPECT_TRUE(frame.contains(labels[i].box)) << labels[i].text.toStdString();
        for (std::size_t j = 0; j < i; ++j)
          EXPECT_FALSE(labels[i].box.intersects(labels[j].box))
              << labels[i].text.toStdString() << " over " << labels[j].text.toStdString();
      }
      EXPECT_GE(time, c.fewestTimeLabels);
      EXPECT_GE(values, 3u);
      // Left out only to keep them apart: the next mark's label would overlap.
      const AxisTicks& y = layout.yTicks[0];
      if (y.labelEvery > 1) {
        const double apart = std::abs(layout.YToPoint(y.marks[0], chart::AxisSide::Primary) -
                                      layout.YToPoint(y.marks[y.labelEvery - 1], chart::AxisSide::Primary));
        EXPECT_LT(apart, labels.back().box.height() + 1e-6);
      }
    }
  }
}
