// Every caption of every window shows whole at its place with the fonts the
// program ships with: no text is wider than its control or runs under the
// next control beside it.
#include "app/app_resources.h"
#include "app/main_window.h"
#include "dialogs/label_viewer.h"
#include "dialogs/marker_dialog.h"
#include "dialogs/graph_settings_dialog.h"
#include "dialogs/about_dialog.h"
#include "logger_file_fixture.h"
#include "support/scripted_prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Width the control's caption needs, or -1 for a control without one.
int CaptionWidth(QWidget* control) {
  if (auto* label = qobject_cast<QLabel*>(control))
    return label->text().isEmpty() || label->wordWrap() ? -1 : label->sizeHint().width();
  if (auto* button = qobject_cast<QPushButton*>(control))
    return button->text().isEmpty() ? -1 : button->fontMetrics().horizontalAdvance(button->text()) + 8;
  if (auto* button = qobject_cast<QAbstractButton*>(control))  // check boxes and radio buttons
    return button->text().isEmpty() ? -1 : button->sizeHint().width();
  if (auto* box = qobject_cast<QGroupBox*>(control))
    return box->title().isEmpty() ? -1 : box->fontMetrics().horizontalAdvance(box->title()) + 16;
  return -1;
}

QString Name(QWidget* control) {
  return QString::fromLatin1(control->metaObject()->className()) + " \"" +
         (qobject_cast<QLabel*>(control)            ? qobject_cast<QLabel*>(control)->text()
          : qobject_cast<QAbstractButton*>(control) ? qobject_cast<QAbstractButton*>(control)->text()
          : qobject_cast<QGroupBox*>(control)       ? qobject_cast<QGroupBox*>(control)->title()
                                                    : QString()) +
         "\"";
}

// One line per caption that does not fit in `window` as it is shown.
QStringList CaptionsThatDoNotFit(QWidget* window) {
  QStringList faults;
  for (QWidget* control : window->findChildren<QWidget*>()) {
    if (!control->isVisibleTo(window) || control->parentWidget()->inherits("QAbstractScrollArea")) continue;
    if (auto* label = qobject_cast<QLabel*>(control); label && label->wordWrap()) {
      const int needed = label->heightForWidth(label->width());
      if (needed > label->height())
        faults << QString("%1 needs %2 px of height, has %3").arg(Name(control)).arg(needed).arg(label->height());
      continue;
    }
    const int needed = CaptionWidth(control);
    if (needed < 0) continue;
    if (needed > control->width()) {
      faults << QString("%1 needs %2 px, is %3 px wide").arg(Name(control)).arg(needed).arg(control->width());
      continue;
    }
    if (qobject_cast<QPushButton*>(control)) continue;  // its text is centred inside it
    // Where the text is drawn: a group box's title band, one line of the
    // others (their boxes' edges may touch a neighbour by a pixel).
    QRect text(control->pos(), QSize(needed, control->height()));
    if (qobject_cast<QGroupBox*>(control))
      text.setHeight(control->fontMetrics().height());
    else
      text.adjust(0, 1, 0, -1);
    for (QObject* object : control->parentWidget()->children()) {
      auto* sibling = qobject_cast<QWidget*>(object);
      if (!sibling || sibling == control || !sibling->isVisibleTo(window) || sibling->isWindow()) continue;
      // Controls placed inside a frame that is their sibling are not in its way.
      QRect in = sibling->geometry();
      if (auto* frame = qobject_cast<QGroupBox*>(sibling)) {
        if (in.contains(text)) in = QRect(in.topLeft(), QSize(in.width(), frame->fontMetrics().height()));
      }
      if (text.intersects(in)) faults << QString("%1 runs under %2").arg(Name(control), Name(sibling));
    }
  }
  return faults;
}

class WindowLayout : public ::testing::Test {
protected:
  QTemporaryDir temp;
  ScriptedPrompts prompts;
  std::unique_ptr<app::MainWindow> form;

  static void SetUpTestSuite() {
    const QStringList problems = app::InstallInto(*qApp);
    ASSERT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
  }
  void SetUp() override {
    form = std::make_unique<app::MainWindow>(prompts, workspace::ProgramPaths{temp.path(), temp.path() + "/config"});
    form->show();
  }
  void ExpectAllFit(QWidget* window) {
    ASSERT_TRUE(window->isVisible()) << window->windowTitle().toStdString();
    const QStringList faults = CaptionsThatDoNotFit(window);
    EXPECT_TRUE(faults.isEmpty()) << window->windowTitle().toStdString() << ":\n" << faults.join('\n').toStdString();
  }
};

TEST_F(WindowLayout, MainWindowWithItsPanels) {
  prompts.fileSelections.push_back({WriteLoggerFile(temp.path() + "/data", "a.txt")});
  QTest::mouseClick(form->controls().loadFilesButton, Qt::LeftButton);
  ASSERT_TRUE(form->controls().channels[1].box->isVisible());
  ExpectAllFit(form.get());
}

TEST_F(WindowLayout, MarkerDialogsWithAShapeChosen) {
  form->workspace().devices.emplace_back();
  form->workspace().devices[0].Channel(1).marker.shape = form->workspace().devices[0].Channel(2).marker.shape = 1;
  form->workspace().dialogDevice = 0;
  for (QDialog* dialog : {static_cast<QDialog*>(form->markerDialog(1)), static_cast<QDialog*>(form->markerDialog(2))}) {
    dialog->show();
    ExpectAllFit(dialog);
    dialog->close();
  }
}

TEST_F(WindowLayout, GraphSettingsAboutBoxAndLabelViewer) {
  form->workspace().supportMail = "support@tervika.example";
  for (QWidget* dialog : {static_cast<QWidget*>(form->graphSettingsDialog()),
                          static_cast<QWidget*>(form->aboutDialog()), static_cast<QWidget*>(form->labelViewer())}) {
    dialog->show();
    ExpectAllFit(dialog);
    dialog->close();
  }
}

}  // namespace
