// The renderer's layout and painting of a small chart: up to four curves
// with any names and values, the logger's limits as dashed lines, either
// value axis, fixed or automatic axis ends, drawn into a small picture.
// The input: a byte of switches, then per curve a byte of its own switches,
// its name (a length byte and that many bytes of UTF-8), a count byte and
// that many (time, value) pairs of doubles, and with its limit switch one
// more double for the limit line; at the end three doubles for the fixed
// ends and step of the primary axis. The layout must end with finite
// places, and the painting must not fault.
#include "chartview/chart_painter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cstdlib>

namespace {

struct Input {
  const std::uint8_t* data;
  std::size_t size;

  bool Byte(std::uint8_t& out) {
    if (size < 1) return false;
    out = *data++, --size;
    return true;
  }
  bool Number(double& out) {
    if (size < sizeof out) return false;
    std::memcpy(&out, data, sizeof out);
    data += sizeof out, size -= sizeof out;
    return true;
  }
};

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

bool Finite(const QRectF& r) {
  return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace chartview;
  Input in{data, size};
  std::uint8_t switches = 0;
  if (!in.Byte(switches)) return 0;
  chart::ChartDescription model;
  model.legend = switches & 1;
  if (switches & 2) model.title = QStringLiteral("График");
  if (switches & 4) model.x.numberFormat = QStringLiteral("dd.mm.yyyy hh:mm");
  model.x.gridLines = model.y[0].gridLines = switches & 8;
  model.y[0].title = QStringLiteral("Температура, °C");
  model.y[1].title = QStringLiteral("Влажность, %");

  std::uint8_t curve = 0;
  while (model.series.size() < 4 && in.Byte(curve)) {
    chart::Series s;
    std::uint8_t length = 0, count = 0;
    if (!in.Byte(length) || in.size < length) break;
    s.name = QString::fromUtf8(reinterpret_cast<const char*>(in.data), length);
    in.data += length, in.size -= length;
    if (!in.Byte(count)) break;
    std::vector<double> x, y;
    for (int i = 0; i < count % 17; ++i) {
      double t = 0, v = 0;
      if (!in.Number(t) || !in.Number(v)) break;
      x.push_back(t), y.push_back(v);
    }
    s.axis = curve & 1 ? chart::AxisSide::Secondary : chart::AxisSide::Primary;
    s.line = !(curve & 2);
    s.smooth = curve & 4;
    if (curve & 8) s.marker.shape = chart::MarkerShape(1 + (curve >> 4) % 9);
    s.x = chart::ValueColumn::Owning(x);
    s.y = chart::ValueColumn::Owning(y);
    double limit = 0;
    const bool withLimit = (curve & 0x80) && !x.empty() && in.Number(limit);
    model.series.push_back(s);
    if (withLimit) {
      chart::Series line = s;
      line.name = s.name + QStringLiteral(": верхний предел");
      line.dashed = true;
      line.marker = chart::Marker();
      line.x = chart::ValueColumn::Owning({x.front(), x.back()});
      line.y = chart::ValueColumn::Owning({limit, limit});
      model.series.push_back(line);
    }
  }
  double ends[3] = {};
  if (in.Number(ends[0]) && in.Number(ends[1]) && in.Number(ends[2])) {
    chart::Axis& y = model.y[0];
    y.minimumAuto = !(switches & 16) || !std::isfinite(ends[0]);
    y.maximumAuto = !(switches & 32) || !std::isfinite(ends[1]);
    y.stepAuto = !(switches & 64);
    y.minimum = ends[0], y.maximum = ends[1], y.step = ends[2];
  }

  // One picture for all inputs: a new one per input costs more than the drawing.
  static QImage image(240, 160, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  const ChartLayout layout = LayoutChart(model, chart::MeasureExtents(model), QRectF(0, 0, 240, 160), &image);
  Check(Finite(layout.plot) && Finite(layout.legendBox) && std::isfinite(layout.xAxisAt));
  for (const chart::Scale* s : {&layout.x, &layout.y[0], &layout.y[1]})
    Check(std::isfinite(s->minimum) && std::isfinite(s->maximum) && s->minimum < s->maximum && s->step > 0);
  PaintChart(painter, model, layout);
  return 0;
}
