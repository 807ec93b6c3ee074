// The preview window ("Просмотр") over 200 generated devices of 8192
// samples: the first drawing (reading the files through the export's code
// and building the chart), then a redraw of the whole chart, a redraw after
// a wheel notch of zoom, and a redraw after a drag along the time axis, all
// at the window's opening size. The redraws should take under 100 ms each.
#include "app/chart_canvas.h"
#include "app/chart_preview_window.h"
#include "app/tform1.h"
#include "generated_devices.h"
#include "support/scripted_prompts.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <benchmark/benchmark.h>

namespace {

// Paints the canvas as the screen would, into an image of its size.
void Draw(ChartCanvas* canvas) {
  static QImage image;
  if (image.size() != canvas->size()) image = QImage(canvas->size(), QImage::Format_ARGB32_Premultiplied);
  canvas->render(&image);
}

struct Window {
  ScriptedPrompts prompts;
  QTemporaryDir program;
  TForm1 form{prompts, ProgramPaths{program.path(), program.path() + "/config"}};
  Window() {
    form.show();
    prompts.fileSelections.push_back(bench::GeneratedDeviceFiles());
    form.Button1Click();
  }
  ChartCanvas* OpenPreview() {
    form.Button11Click();
    ChartCanvas* canvas = form.PreviewWindow()->Canvas();
    Draw(canvas);
    return canvas;
  }
};

// One window for all cases: loading the files is not what is measured.
Window& TheWindow() {
  static Window* window = new Window;
  return *window;
}

void Wheel(ChartCanvas* canvas, int notches) {
  const QPointF at(canvas->width() / 2.0, canvas->height() / 2.0);
  QWheelEvent event(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(canvas, &event);
}

void Drag(ChartCanvas* canvas, double dx) {
  const QPointF from(canvas->width() / 2.0, canvas->height() / 2.0), to = from + QPointF(dx, 0);
  QMouseEvent press(QEvent::MouseButtonPress, from, canvas->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent move(QEvent::MouseMove, to, canvas->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, to, canvas->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(canvas, &press);
  QApplication::sendEvent(canvas, &move);
  QApplication::sendEvent(canvas, &release);
}

// Runs once, first: later openings show the chart already built.
void BM_FirstDrawing(benchmark::State& state) {
  Window& window = TheWindow();
  for (auto _ : state) window.OpenPreview();
  if (!window.form.PreviewWindow()->Canvas()->Model()) state.SkipWithError("the preview has no chart");
}

void BM_Redraw(benchmark::State& state) {
  ChartCanvas* canvas = TheWindow().OpenPreview();
  canvas->ShowAll();
  for (auto _ : state) Draw(canvas);
  state.counters["curves"] = double(canvas->Model() ? canvas->Model()->series.size() : 0);
}

void BM_RedrawAfterZoom(benchmark::State& state) {
  ChartCanvas* canvas = TheWindow().OpenPreview();
  canvas->ShowAll();
  int notches = 1;
  for (auto _ : state) {
    Wheel(canvas, notches);  // in and out again, around the middle
    notches = -notches;
    Draw(canvas);
  }
}

void BM_RedrawAfterPan(benchmark::State& state) {
  ChartCanvas* canvas = TheWindow().OpenPreview();
  canvas->ShowAll();
  Wheel(canvas, 3);
  double dx = 40;
  for (auto _ : state) {
    Drag(canvas, dx);
    dx = -dx;
    Draw(canvas);
  }
}

BENCHMARK(BM_FirstDrawing)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Redraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawAfterZoom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawAfterPan)->Unit(benchmark::kMillisecond);

}  // namespace
