// "Просмотр": the preview window of the real main window draws the export's
// chart, zooms, pans and resets along the time axis, reads out the values
// under the pointer and follows the window's settings.
#include "app/chart_canvas.h"
#include "app/chart_preview_window.h"
#include "app/tform1.h"
#include "logger_file_fixture.h"
#include "support/scripted_prompts.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

class PreviewWindow : public ::testing::Test {
protected:
  QTemporaryDir temp;
  ScriptedPrompts prompts;
  std::unique_ptr<TForm1> form;

  void SetUp() override {
    form = std::make_unique<TForm1>(prompts, ProgramPaths{temp.path() + "/program", temp.path() + "/config"});
    form->show();
    LoggerFileText second;
    second.firstTime = "01/02/2018 10:05:00";
    second.lastTime = "01/02/2018 12:00:00";
    prompts.fileSelections.push_back(
        {WriteLoggerFile(temp.path(), "a.txt"), WriteLoggerFile(temp.path(), "b.txt", second)});
    QTest::mouseClick(form->findChild<QPushButton*>("Button1"), Qt::LeftButton);
  }

  ChartCanvas* Open() {
    QTest::mouseClick(form->findChild<QPushButton*>("Button11"), Qt::LeftButton);
    ChartPreviewWindow* window = form->PreviewWindow();
    EXPECT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Просмотр графика");
    ChartCanvas* canvas = window->Canvas();
    canvas->repaint();
    return canvas;
  }

  static void Wheel(ChartCanvas* canvas, QPointF at, int notches) {
    QWheelEvent event(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &event);
  }
};

}  // namespace

TEST_F(PreviewWindow, TheButtonSitsInFreeSpace) {
  auto* button = form->findChild<QPushButton*>("Button11");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "Просмотр");
  EXPECT_EQ(button->geometry(), QRect(651, 588, 104, 25));
  for (QWidget* other : form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (other != button && other->isVisible() && other->objectName() != "ProgressBar1")
      EXPECT_FALSE(other->geometry().intersects(button->geometry())) << other->objectName().toStdString();
}

TEST_F(PreviewWindow, ShowsTheExportsChartAndZoomsPansResetsAndReadsOut) {
  ChartCanvas* canvas = Open();
  ASSERT_NE(canvas->Model(), nullptr) << form->PreviewWindow()->findChild<QLabel*>("ReadOut")->text().toStdString();
  EXPECT_EQ(canvas->Model()->series.size(), 4u) << "two channels of two devices";
  const chartview::ChartLayout full = canvas->Layout();
  const double fullSpan = full.x.maximum - full.x.minimum;

  const double pixels = canvas->logicalDpiX() / 72.0;
  const QPointF middle = full.plot.center() * pixels;
  Wheel(canvas, middle, 2);
  ASSERT_TRUE(canvas->VisibleTime().has_value());
  const auto zoomed = *canvas->VisibleTime();
  EXPECT_NEAR(zoomed.second - zoomed.first, fullSpan * 0.64, fullSpan * 1e-6) << "two notches of 0.8";
  EXPECT_LT(zoomed.first, full.PointToX(full.plot.center().x()));

  // Dragging a quarter of the plot to the left moves the view a quarter later.
  const QPoint from = middle.toPoint(), to = (middle - QPointF(full.plot.width() * pixels / 4, 0)).toPoint();
  QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, from);
  QTest::mouseMove(canvas, to);
  QMouseEvent move(QEvent::MouseMove, QPointF(to), canvas->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(canvas, &move);
  QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
  const auto panned = *canvas->VisibleTime();
  EXPECT_NEAR(panned.first - zoomed.first, (zoomed.second - zoomed.first) / 4, (zoomed.second - zoomed.first) / 50);

  QTest::mouseDClick(canvas, Qt::LeftButton, Qt::NoModifier, from);
  EXPECT_FALSE(canvas->VisibleTime().has_value());

  // The read-out names the time and the axes' values under the pointer.
  const QPointF early(full.XToPoint(43132 + 10.0 / 24 + 30.0 / 86400) * pixels, full.YToPoint(21.5, chartview::AxisSide::Primary) * pixels);
  const QString text = canvas->ReadOutAt(early).replace(',', '.');  // the export's decimal separator
  EXPECT_TRUE(text.contains("Время: 01.02.2018 10:00:")) << text.toStdString();
  EXPECT_TRUE(text.contains("Кан. 1: 21.5")) << text.toStdString();
  EXPECT_TRUE(text.contains("1/a.txt: 21.5")) << text.toStdString();
  EXPECT_TRUE(canvas->ReadOutAt(QPointF(1, 1)).isEmpty()) << "outside the plot area";
}

TEST_F(PreviewWindow, FollowsTheWindowsSettings) {
  ChartCanvas* canvas = Open();
  ASSERT_NE(canvas->Model(), nullptr);
  EXPECT_TRUE(canvas->Model()->title.isEmpty());
  form->findChild<QLineEdit*>("Edit4")->setText("Склад №4");
  form->PreviewWindow()->Follow();
  ASSERT_NE(canvas->Model(), nullptr);
  EXPECT_EQ(canvas->Model()->title, "Склад №4");
}

TEST_F(PreviewWindow, WaitsForTheSettingsToStandStillBeforeItRebuilds) {
  ChartCanvas* canvas = Open();
  ChartPreviewWindow* window = form->PreviewWindow();
  auto* title = form->findChild<QLineEdit*>("Edit4");
  window->Poll();
  for (const char* typed : {"С", "Ск", "Скл"}) {
    title->setText(typed);
    window->Poll();
    ASSERT_NE(canvas->Model(), nullptr);
    EXPECT_TRUE(canvas->Model()->title.isEmpty()) << "rebuilt while \"" << typed << "\" was being typed";
  }
  window->Poll();
  ASSERT_NE(canvas->Model(), nullptr);
  EXPECT_EQ(canvas->Model()->title, "Скл");
}
