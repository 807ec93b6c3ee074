// "Просмотр": the preview window of the real main window draws the export's
// chart, zooms, pans and resets along the time axis by mouse and keyboard
// within bounds, reads out the values under the pointer, follows the
// window's settings on a thread of its own, and keeps its last chart under
// the reasons when the settings give none.
#include "app/chart_canvas.h"
#include "app/chart_preview_window.h"
#include "app/main_window.h"
#include "workspace/workspace.h"
#include "logger_file_fixture.h"
#include "support/scripted_prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

class PreviewWindow : public ::testing::Test {
protected:
  QTemporaryDir temp;
  ScriptedPrompts prompts;
  std::unique_ptr<app::MainWindow> form;

  void SetUp() override {
    form = std::make_unique<app::MainWindow>(
        prompts, workspace::ProgramPaths{temp.path() + "/program", temp.path() + "/config"});
    form->show();
    LoggerFileText second;
    second.firstTime = "01/02/2018 10:05:00";
    second.lastTime = "01/02/2018 12:00:00";
    second.headerLines = "Верхний температурный предел: 30 °C\r\nНижний температурный предел: 10 °C\r\n";
    // The selection is queued before the click because the load button takes its files from the
    // prompts.
    prompts.fileSelections.push_back(
        {WriteLoggerFile(temp.path(), "a.txt"), WriteLoggerFile(temp.path(), "b.txt", second)});
    QTest::mouseClick(form->controls().loadFilesButton, Qt::LeftButton);
  }

  app::ChartPreviewWindow* Window() const { return form->PreviewWindow(); }

  // Waits for the build the window asked for.
  void Built() const {
    // The chart is built on another thread; qWaitFor keeps processing events while it polls
    // Rebuilding, for up to 30 s.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Window()->Rebuilding(); }, 30000)) << "the chart is still being built";
  }

  // Opens the preview through its button, waits for the first build and forces a paint before the
  // tests read the canvas.
  app::ChartCanvas* Open() {
    QTest::mouseClick(form->controls().previewButton, Qt::LeftButton);
    app::ChartPreviewWindow* window = Window();
    EXPECT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Просмотр графика");
    Built();
    app::ChartCanvas* canvas = window->Canvas();
    canvas->repaint();
    return canvas;
  }

  // 120 units of angle delta is one wheel notch; positive notches zoom in, negative ones zoom out.
  static void Wheel(app::ChartCanvas* canvas, QPointF at, int notches) {
    QWheelEvent event(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &event);
  }

  // The time axis counts in days, so a minute is a span of 1/1440.
  static double Span(const app::ChartCanvas* canvas) { return canvas->Layout().x.maximum - canvas->Layout().x.minimum; }
};

}  // namespace

TEST_F(PreviewWindow, TheButtonSitsInFreeSpace) {
  auto* button = form->controls().previewButton;
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "&Просмотр");
  // Pins the button's geometry and requires that no other visible top-level child overlaps it; the
  // progress bar is excluded from the check.
  EXPECT_EQ(button->geometry(), QRect(651, 588, 104, 25));
  for (QWidget* other : form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (other != button && other->isVisible() && other != static_cast<QWidget*>(form->controls().progressBar)) {
      EXPECT_FALSE(other->geometry().intersects(button->geometry())) << other->metaObject()->className();
    }
}

TEST_F(PreviewWindow, OpensCentredOverTheMainWindowWithAHintAndClosesOnEscape) {
  form->move(40, 30);
  app::ChartCanvas* canvas = Open();
  app::ChartPreviewWindow* window = Window();
  // Centred, as far as the screen allows (the offscreen screen is small).
  const QRect preview = window->frameGeometry(), main = form->frameGeometry();
  const QRect screen = window->screen()->availableGeometry();
  EXPECT_TRUE(screen.contains(preview) || preview.width() > screen.width() || preview.height() > screen.height());
  EXPECT_TRUE(std::abs(preview.center().x() - main.center().x()) <= 1 || preview.left() == screen.left() ||
              preview.right() == screen.right())
      << preview.left() << " " << main.center().x();
  EXPECT_TRUE(std::abs(preview.center().y() - main.center().y()) <= 1 || preview.top() == screen.top() ||
              preview.bottom() == screen.bottom())
      << preview.top() << " " << main.center().y();
  // Moving by the screen centre minus the main window's centre puts the main window in the middle
  // of the screen, so the reopened preview needs no clamping and must be centred within 2 px.
  form->move(screen.center() - main.center() + main.topLeft());
  window->close();
  Open();
  EXPECT_LE((window->frameGeometry().center() - form->frameGeometry().center()).manhattanLength(), 2)
      << "over the main window in the middle of the screen";
  const QString hint = window->Hint()->text();
  for (const char* what : {"Колесо мыши", "Перетаскивание", "Двойной щелчок", "Esc"})
    EXPECT_TRUE(hint.contains(QString::fromUtf8(what))) << hint.toStdString();
  EXPECT_FALSE(hint.contains('\n'));
  // Focus on the canvas is what lets the Escape key below close the window without a click first.
  EXPECT_EQ(window->focusWidget(), canvas) << "the keys reach the chart at once";
  QTest::keyClick(canvas, Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(PreviewWindow, ShowsTheExportsChartAndZoomsPansResetsAndReadsOut) {
  app::ChartCanvas* canvas = Open();
  ASSERT_NE(canvas->Model(), nullptr) << Window()->Faults()->text().toStdString();
  EXPECT_EQ(canvas->Model()->series.size(), 4u) << "two channels of two devices";
  const chartview::ChartLayout full = canvas->Layout();
  const double fullSpan = full.x.maximum - full.x.minimum;

  // The layout is kept in points (1/72 inch), so positions are scaled by dpi / 72 to reach widget
  // pixels; at 96 dpi one point is about 1.33 px.
  const double pixels = canvas->logicalDpiX() / 72.0;
  const QPointF middle = full.plot.center() * pixels;
  Wheel(canvas, middle, 2);
  ASSERT_TRUE(canvas->VisibleTime().has_value());
  const auto zoomed = *canvas->VisibleTime();
  // Each notch keeps 0.8 of the span, so two leave 0.64. Zooming around the plot's centre leaves
  // the new start before the centre's time.
  EXPECT_NEAR(zoomed.second - zoomed.first, fullSpan * 0.64, fullSpan * 1e-6) << "two notches of 0.8";
  EXPECT_LT(zoomed.first, full.PointToX(full.plot.center().x()));

  // Dragging a quarter of the plot to the left moves the view a quarter later.
  const QPoint from = middle.toPoint(), to = (middle - QPointF(full.plot.width() * pixels / 4, 0)).toPoint();
  QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, from);
  QTest::mouseMove(canvas, to);
  // This second move carries the held left button in its buttons, which the drag needs in order to
  // pan.
  QMouseEvent move(QEvent::MouseMove, QPointF(to), canvas->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(canvas, &move);
  QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
  const auto panned = *canvas->VisibleTime();
  EXPECT_NEAR(panned.first - zoomed.first, (zoomed.second - zoomed.first) / 4, (zoomed.second - zoomed.first) / 50);

  // The double click resets the view; an empty VisibleTime means the whole axis.
  QTest::mouseDClick(canvas, Qt::LeftButton, Qt::NoModifier, from);
  EXPECT_FALSE(canvas->VisibleTime().has_value());

  // The keyboard: + zooms in around the middle, the arrows pan by a tenth,
  // - zooms out, 0 and Home show everything.
  QTest::keyClick(canvas, Qt::Key_Plus);
  ASSERT_TRUE(canvas->VisibleTime().has_value());
  const auto keyed = *canvas->VisibleTime();
  EXPECT_NEAR(keyed.second - keyed.first, fullSpan * 0.8, fullSpan * 1e-6);
  EXPECT_NEAR(keyed.first + keyed.second, full.x.minimum + full.x.maximum, fullSpan * 1e-6);
  QTest::keyClick(canvas, Qt::Key_Right);
  EXPECT_NEAR(canvas->VisibleTime()->first - keyed.first, fullSpan * 0.08, fullSpan * 1e-6);
  for (int i = 0; i < 4; ++i) QTest::keyClick(canvas, Qt::Key_Left);
  EXPECT_NEAR(canvas->VisibleTime()->first, full.x.minimum, fullSpan * 1e-6) << "no further than the axis' start";
  QTest::keyClick(canvas, Qt::Key_Minus);
  EXPECT_FALSE(canvas->VisibleTime().has_value()) << "zoomed out to the whole axis";
  for (Qt::Key reset : {Qt::Key_0, Qt::Key_Home}) {
    QTest::keyClick(canvas, Qt::Key_Plus);
    QTest::keyClick(canvas, reset);
    EXPECT_FALSE(canvas->VisibleTime().has_value());
  }

  // The read-out names the time and the axes' values under the pointer and
  // the nearest curve that has samples then.
  auto at = [&](int hour, int minute, int second, double value) {
    return QPointF(full.XToPoint(43132 + hour / 24.0 + minute / 1440.0 + second / 86400.0) * pixels,
                   full.YToPoint(value, chart::AxisSide::Primary) * pixels);
  };
  // The replace makes the checks hold whatever decimal separator the export uses.
  QString text = canvas->ReadOutAt(at(10, 0, 30, 21.5)).replace(',', '.');  // the export's decimal separator
  EXPECT_TRUE(text.contains("Время: 01.02.2018 10:00:")) << text.toStdString();
  EXPECT_TRUE(text.contains("Левая ось: 21.50")) << text.toStdString();
  EXPECT_TRUE(text.contains("Правая ось: ")) << text.toStdString();
  EXPECT_TRUE(text.contains("Кривая 1/a.txt: 21.50")) << text.toStdString();
  // No value may carry three or more decimals.
  EXPECT_FALSE(text.contains(QRegularExpression(": -?\\d+\\.\\d{3}"))) << "two decimals: " << text.toStdString();
  // An hour after a.txt ends only b.txt has samples, though a.txt's last value is nearer the pointer.
  text = canvas->ReadOutAt(at(11, 0, 0, 21.6)).replace(',', '.');
  EXPECT_FALSE(text.contains("a.txt")) << text.toStdString();
  EXPECT_TRUE(text.contains(QRegularExpression("Кривая [12]/b.txt: -?\\d+\\.\\d\\d$"))) << text.toStdString();
  EXPECT_TRUE(canvas->ReadOutAt(QPointF(1, 1)).isEmpty()) << "outside the plot area";
}

TEST_F(PreviewWindow, ZoomEndsAtAMinuteAndTheWholeAxisHoweverFarItIsDriven) {
  app::ChartCanvas* canvas = Open();
  ASSERT_NE(canvas->Model(), nullptr);
  const chart::Scale whole = canvas->Layout().x;
  const double pixels = canvas->logicalDpiX() / 72.0;
  const QPointF middle = canvas->Layout().plot.center() * pixels;
  // 2400 notches of 0.8 would shrink the span far below a minute, so the span must stop at exactly
  // 1/1440 day.
  for (int i = 0; i < 60; ++i) Wheel(canvas, middle, 40);
  ASSERT_TRUE(canvas->VisibleTime().has_value());
  EXPECT_NEAR(Span(canvas), 1.0 / 1440, 1e-9) << "a minute at the closest";
  EXPECT_FALSE(canvas->grab().isNull());
  // Panned as far as it goes, and with shifts that are no numbers.
  canvas->PanBy(1e300);
  EXPECT_NEAR(canvas->VisibleTime()->second, whole.maximum, 1e-9) << "up to the axis' end, not past it";
  canvas->PanBy(-std::numeric_limits<double>::infinity());
  canvas->PanBy(std::nan(""));
  EXPECT_NEAR(canvas->VisibleTime()->first, whole.minimum, 1e-9) << "back to the axis' start, not before it";
  EXPECT_NEAR(Span(canvas), 1.0 / 1440, 1e-9);
  canvas->ZoomAround(whole.minimum, 0);
  EXPECT_NEAR(Span(canvas), 1.0 / 1440, 1e-9);
  EXPECT_FALSE(canvas->grab().isNull());
  // Zooming out as far as it goes restores the exact original bounds and drops VisibleTime.
  for (int i = 0; i < 60; ++i) Wheel(canvas, middle, -40);
  EXPECT_FALSE(canvas->VisibleTime().has_value());
  EXPECT_EQ(canvas->Layout().x.minimum, whole.minimum);
  EXPECT_EQ(canvas->Layout().x.maximum, whole.maximum);
}

TEST_F(PreviewWindow, FollowsTheWindowsSettingsWithLimitLinesThatStayWhenZoomed) {
  app::ChartCanvas* canvas = Open();
  ASSERT_NE(canvas->Model(), nullptr);
  EXPECT_TRUE(canvas->Model()->title.isEmpty());
  form->controls().titleEdit->setText("Склад №4");
  // Follow takes the window's current settings and starts a build; Built waits for it to finish.
  Window()->Follow();
  Built();
  ASSERT_NE(canvas->Model(), nullptr);
  EXPECT_EQ(canvas->Model()->title, "Склад №4");

  // Ticking "Пределы и статистика" adds the limit lines of b.txt.
  auto dashed = [&] {
    std::vector<const chart::Series*> lines;
    for (const chart::Series& s : canvas->Model()->series)
      if (s.dashed) lines.push_back(&s);
    return lines;
  };
  EXPECT_TRUE(dashed().empty());
  form->controls().statisticsCheck->setChecked(true);
  Window()->Follow();
  Built();
  ASSERT_EQ(dashed().size(), 2u);

  // Ten notches of zoom into the middle of b.txt: the lines' ends are far
  // outside the view, the lines still cross it.
  const double pixels = canvas->logicalDpiX() / 72.0;
  const chartview::ChartLayout before = canvas->Layout();
  const QPointF inB(before.XToPoint(43132 + 11.0 / 24) * pixels, before.plot.center().y() * pixels);
  Wheel(canvas, inB, 10);
  ASSERT_LT(Span(canvas), (before.x.maximum - before.x.minimum) / 8);
  const chartview::ChartLayout& layout = canvas->Layout();
  const QImage picture = canvas->grab().toImage();
  for (const chart::Series* line : dashed()) {
    const double y = layout.YToPoint(line->y[0], line->axis) * pixels;
    int inked = 0;
    const int left = int(layout.plot.left() * pixels) + 2, right = int(layout.plot.right() * pixels) - 2;
    for (int x = left; x < right; ++x) {
      bool near = false;
      for (int dy = -2; dy <= 2 && !near; ++dy) {
        const QColor c = picture.pixelColor(x, int(std::round(y)) + dy);
        near = std::abs(c.hueF() - line->colour.hueF()) < 0.05 && c.saturationF() > 0.2;
      }
      inked += near;
    }
    EXPECT_GT(inked, (right - left) / 4) << line->name.toStdString() << " at " << line->y[0];
  }
}

TEST_F(PreviewWindow, NamesTheMarkedDevicesTheTableLeftOut) {
  Open();
  QLabel* dropped = Window()->DroppedDevices();
  ASSERT_NE(dropped, nullptr);
  EXPECT_TRUE(dropped->isHidden());
  workspace::Workspace& ws = form->workspace();
  // Switching off both channels of b.txt drops it from the export while its mark stays set. The
  // note appears as soon as Follow runs, before the build ends, in plain text, and the next chart
  // holds a.txt's two curves only.
  ws.devices[1].Channel(1).on = ws.devices[1].Channel(2).on = false;
  form->RefreshGrid();
  Window()->Follow();
  EXPECT_TRUE(dropped->isVisible());
  EXPECT_EQ(dropped->textFormat(), Qt::PlainText);
  EXPECT_TRUE(dropped->text().contains("строка 2, b.txt — оба канала выключены")) << dropped->text().toStdString();
  Built();
  ASSERT_NE(Window()->Canvas()->Model(), nullptr);
  EXPECT_EQ(Window()->Canvas()->Model()->series.size(), 2u) << "a.txt alone";
}

// A build starts only after a Poll finds the settings unchanged since the previous Poll. Each
// typed change puts the build off again, so only the Poll after "Скл" with nothing new typed
// starts it, and the chart takes that final title.
TEST_F(PreviewWindow, WaitsForTheSettingsToStandStillBeforeItRebuilds) {
  app::ChartCanvas* canvas = Open();
  app::ChartPreviewWindow* window = Window();
  auto* title = form->controls().titleEdit;
  window->Poll();
  for (const char* typed : {"С", "Ск", "Скл"}) {
    title->setText(typed);
    window->Poll();
    EXPECT_FALSE(window->Rebuilding()) << "a build started while \"" << typed << "\" was being typed";
  }
  window->Poll();
  EXPECT_TRUE(window->Rebuilding());
  Built();
  ASSERT_NE(canvas->Model(), nullptr);
  EXPECT_EQ(canvas->Model()->title, "Скл");
}

TEST_F(PreviewWindow, KeepsTheLastChartUnderTheReasonsWhenTheSettingsGiveNone) {
  app::ChartCanvas* canvas = Open();
  const chart::ChartDescription* good = canvas->Model();
  ASSERT_NE(good, nullptr);
  QLabel* faults = Window()->Faults();
  EXPECT_TRUE(faults->isHidden());

  // "1,2,3" is no number. The build gives no chart, so the canvas keeps the same model object and
  // the faults label is laid over it. Restoring "1" hides the label and installs a new model.
  auto* slope = form->controls().channels[0].factorEdit;
  slope->selectAll();
  QTest::keyClicks(slope, "1,2,3");
  Window()->Follow();
  Built();
  EXPECT_EQ(canvas->Model(), good) << "the last chart stays";
  ASSERT_TRUE(faults->isVisible());
  EXPECT_EQ(faults->textFormat(), Qt::PlainText);
  EXPECT_TRUE(faults->text().contains("заполнено не верно")) << faults->text().toStdString();
  EXPECT_TRUE(faults->text().contains("последний построенный график")) << faults->text().toStdString();
  EXPECT_TRUE(canvas->rect().contains(faults->geometry())) << "over the chart";

  slope->selectAll();
  QTest::keyClicks(slope, "1");
  Window()->Follow();
  Built();
  EXPECT_TRUE(faults->isHidden());
  ASSERT_NE(canvas->Model(), nullptr);
  EXPECT_NE(canvas->Model(), good) << "built again";
}

// The canvas' own zoom arithmetic on axes far from the dates of a logger:
// a span of a billionth of a day, and values near 1e300 and the largest
// double, where a step of the view is worth more digits than a double
// keeps. However far it is driven, the view stays a proper part of the axis.
TEST(ChartCanvasZoom, StaysAProperPartOfTheAxisAtAnyMagnitude) {
  // Four axes: a span of a billionth of a day, values near 1e300, a range whose width exceeds the
  // largest double, and a small ordinary range. Each round zooms ten notches, then pans back and
  // forth, and checks that the view is non-empty and still inside the axis.
  for (auto [lo, hi] : {std::pair{45000.0, 45000.0 + 1e-9}, std::pair{1.0e300, 1.7e300}, std::pair{-1.7e308, 1.7e308},
                        std::pair{-3.0, 4.0}}) {
    auto model = std::make_shared<chart::ChartDescription>();
    chart::Series s;
    s.x = chart::ValueColumn::Owning({lo, (lo + hi) / 2, hi});
    s.y = chart::ValueColumn::Owning({1.7e308, -1.7e308, 3});
    model->series.push_back(s);
    app::ChartCanvas canvas;
    canvas.resize(800, 600);
    canvas.SetChart(app::CanvasChart::Of(*model, model, '.'));
    const chart::Scale whole = canvas.Layout().x;
    for (int i = 0; i < 40; ++i) {
      const QPointF at(400, 300);
      QWheelEvent in(at, at, QPoint(), QPoint(0, 1200), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(&canvas, &in);
      canvas.PanBy(i % 2 ? 3 : -2);
      const chart::Scale& x = canvas.Layout().x;
      ASSERT_LT(x.minimum, x.maximum) << lo << " after " << i;
      ASSERT_GE(x.minimum, whole.minimum) << lo;
      ASSERT_LE(x.maximum, whole.maximum) << lo;
    }
    EXPECT_FALSE(canvas.grab().isNull());
  }
}

TEST_F(PreviewWindow, AChartContinuedOnASecondSheetHasATabForEach) {
  QStringList more;
  // With 132 devices the first sheet holds 254 series, 127 devices with two channels each, and the
  // rest go on "График 2".
  for (int i = 0; i < 130; ++i) more << WriteLoggerFile(temp.path(), QString("d%1.txt").arg(i));
  prompts.fileSelections.push_back(more);
  QTest::mouseClick(form->controls().loadFilesButton, Qt::LeftButton);
  app::ChartCanvas* canvas = Open();
  QTabBar* tabs = Window()->ChartTabs();
  ASSERT_TRUE(tabs->isVisible()) << Window()->Faults()->text().toStdString();
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(0), "График");
  EXPECT_EQ(tabs->tabText(1), "График 2");
  ASSERT_NE(canvas->Model(), nullptr);
  EXPECT_EQ(canvas->Model()->series.size(), 254u);
  const chart::ChartDescription* first = canvas->Model();

  // PageDown and PageUp switch sheets. PageUp brings back the very same model object, so the first
  // sheet is kept rather than rebuilt.
  QTest::keyClick(canvas, Qt::Key_PageDown);
  EXPECT_EQ(tabs->currentIndex(), 1);
  ASSERT_NE(canvas->Model(), nullptr);
  EXPECT_NE(canvas->Model(), first);
  EXPECT_EQ(canvas->Model()->page.name, "График 2");
  EXPECT_GT(canvas->Model()->series.size(), 0u);
  QTest::keyClick(canvas, Qt::Key_PageUp);
  EXPECT_EQ(canvas->Model(), first);
}

namespace {

// Run where the system refuses every new thread (the library the test of
// the window without threads preloads): the window says why it has no chart.
TEST_F(PreviewWindow, SaysWhyWhenTheSystemStartsNoThreadForIt) {
  // Runs only when the environment marks threads as refused; the reason must then appear in one of
  // the window's labels.
  if (!qEnvironmentVariableIsSet("TERVIKA_THREADS_REFUSED")) GTEST_SKIP() << "only where threads are refused";
  QTest::mouseClick(form->controls().previewButton, Qt::LeftButton);
  ASSERT_NE(Window(), nullptr);
  QStringList texts;
  for (const QLabel* label : Window()->findChildren<QLabel*>()) texts << label->text();
  EXPECT_TRUE(texts.join("\n").contains("График не построен: система не даёт программе запустить ещё один поток"))
      << texts.join("\n").toStdString();
}

}  // namespace
