// The preview window ("Просмотр") over 200 generated devices of 8192
// samples, channel 1 of each (a chart holds at most 255 curves): the first drawing (reading the files through the
// export's code and building the chart), then a redraw of the whole chart, a redraw after a wheel notch of zoom, and a
// redraw after a drag along the time axis, all at the window's opening size. The redraws should take under 100 ms each.
// Then the window's event loop while the chart is rebuilt after a changed
// setting: it should answer within 50 ms throughout (the longest wait of a
// 5 ms timer past its time, the new chart's first drawing included), and
// of settings changed in quick succession only the newest is built in full.
#include "app/chart_canvas.h"
#include "app/chart_preview_window.h"
#include "app/main_window.h"
#include "workspace/workspace.h"
#include "generated_devices.h"
#include "support/scripted_prompts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <benchmark/benchmark.h>
#include <ctime>

namespace {

// Paints the canvas as the screen would, into an image of its size.
void Draw(app::ChartCanvas* canvas) {
  static QImage image;
  if (image.size() != canvas->size()) image = QImage(canvas->size(), QImage::Format_ARGB32_Premultiplied);
  canvas->render(&image);
}

struct Window {
  ScriptedPrompts prompts;
  QTemporaryDir program;
  app::MainWindow form{prompts, workspace::ProgramPaths{program.path(), program.path() + "/config"}};
  Window() {
    form.show();
    prompts.fileSelections.push_back(bench::GeneratedDeviceFiles());
    form.LoadFiles();
    // One channel each: a chart holds at most 255 curves.
    workspace::Workspace& ws = form.workspace();
    for (int row = 1; row <= ws.DeviceCount(); ++row) ws.devices[row - 1].Channel(2).on = false;
    form.RefreshGrid();
  }
  app::ChartCanvas* OpenPreview() {
    form.ShowPreview();
    WaitForTheChart();
    app::ChartCanvas* canvas = form.PreviewWindow()->Canvas();
    Draw(canvas);
    return canvas;
  }
  // Runs the event loop until the chart asked for is shown.
  void WaitForTheChart() {
    while (form.PreviewWindow()->Rebuilding()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  }
};

// One window for all cases: loading the files is not what is measured.
Window& TheWindow() {
  static Window* window = new Window;
  return *window;
}

void Wheel(app::ChartCanvas* canvas, int notches) {
  const QPointF at(canvas->width() / 2.0, canvas->height() / 2.0);
  QWheelEvent event(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(canvas, &event);
}

void Drag(app::ChartCanvas* canvas, double dx) {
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
  if (!window.form.PreviewWindow()->Canvas()->Model()) {
    const std::string why = "the preview has no chart: " + window.form.PreviewWindow()->Faults()->text().toStdString();
    state.SkipWithError(why.c_str());
  }
}

void BM_Redraw(benchmark::State& state) {
  app::ChartCanvas* canvas = TheWindow().OpenPreview();
  for (auto _ : state) {
    canvas->ShowAll();  // laid out and drawn again, not the picture kept
    Draw(canvas);
  }
  state.counters["curves"] = double(canvas->Model() ? canvas->Model()->series.size() : 0);
}

void BM_RedrawAfterZoom(benchmark::State& state) {
  app::ChartCanvas* canvas = TheWindow().OpenPreview();
  canvas->ShowAll();
  int notches = 1;
  for (auto _ : state) {
    Wheel(canvas, notches);  // in and out again, around the middle
    notches = -notches;
    Draw(canvas);
  }
}

void BM_RedrawAfterPan(benchmark::State& state) {
  app::ChartCanvas* canvas = TheWindow().OpenPreview();
  canvas->ShowAll();
  Wheel(canvas, 3);
  double dx = 40;
  for (auto _ : state) {
    Drag(canvas, dx);
    dx = -dx;
    Draw(canvas);
  }
}

// The processor time this thread has used.
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Changes the chart's title and runs the window's event loop until the
// new chart is shown and drawn. A precise 5 ms timer watches the loop; its
// longest lateness is how long the window did not answer. On a loaded
// machine that includes waiting for a core; the window thread's own
// longest work between two ticks (processor time) does not.
void BM_AnswersWhileRebuilding(benchmark::State& state) {
  Window& window = TheWindow();
  window.OpenPreview();
  app::ChartPreviewWindow* preview = window.form.PreviewWindow();
  auto* title = window.form.controls().titleEdit;
  constexpr int kTick = 5;
  double worstMs = 0, rebuildMs = 0, worstBusyMs = 0;
  int rebuilds = 0;
  for (auto _ : state) {
    title->setText(QString("Склад %1").arg(++rebuilds));
    preview->Follow();
    QEventLoop loop;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(kTick);
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    double lastCpu = ThreadCpuMs();
    int ticksAfter = 0;  // after the build came back: its drawing is watched too
    QObject::connect(&tick, &QTimer::timeout, [&] {
      const qint64 now = clock.nsecsElapsed();
      const double cpu = ThreadCpuMs();
      worstMs = std::max(worstMs, (now - last) / 1e6 - kTick);
      worstBusyMs = std::max(worstBusyMs, cpu - lastCpu);
      last = now;
      lastCpu = cpu;
      if (!preview->Rebuilding() && ++ticksAfter > 20) loop.quit();
    });
    QElapsedTimer rebuild;
    rebuild.start();
    QObject::connect(&tick, &QTimer::timeout, [&] {
      if (!preview->Rebuilding() && ticksAfter == 1) rebuildMs += rebuild.nsecsElapsed() / 1e6;
    });
    tick.start();
    loop.exec();
  }
  state.counters["worst_answer_ms"] = worstMs;
  state.counters["worst_busy_ms"] = worstBusyMs;
  state.counters["rebuild_ms"] = rebuildMs / rebuilds;
}

// Five settings 100 ms apart, as typed: the time until the last one's
// chart is shown, against one rebuild's time above.
void BM_NewestOfFiveChanges(benchmark::State& state) {
  Window& window = TheWindow();
  window.OpenPreview();
  app::ChartPreviewWindow* preview = window.form.PreviewWindow();
  auto* title = window.form.controls().titleEdit;
  int changes = 0;
  for (auto _ : state) {
    for (int i = 0; i < 5; ++i) {
      title->setText(QString("Склад №%1").arg(++changes));
      preview->Follow();
      if (i < 4) {
        QEventLoop pause;
        QTimer::singleShot(100, &pause, &QEventLoop::quit);
        pause.exec();
      }
    }
    window.WaitForTheChart();
  }
}

BENCHMARK(BM_FirstDrawing)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Redraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawAfterZoom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawAfterPan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnswersWhileRebuilding)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_NewestOfFiveChanges)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
