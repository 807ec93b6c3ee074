// Text from files and the settings file shows as it is in the settings
// windows: an HTML image tag in it loads nothing and is drawn as letters.
#include "dialogs/label_viewer.h"
#include "dialogs/marker_dialog.h"
#include "dialogs/about_dialog.h"
#include "dialogs/link_label.h"
#include "support/image_tag.h"
#include "support/scripted_prompts.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

TEST(PlainText, LabelViewerAboutBoxAndMarkerTitleShowOutsideTextAsItIs) {
  const ImageTag tag;
  workspace::Workspace workspace;
  ScriptedPrompts prompts;

  // The label viewer: the header lines of a file.
  dialogs::LabelViewer viewer(workspace, prompts);
  workspace.labelLines = {"Ярлык: " + tag.Text()};
  viewer.ShowLabel();
  auto* memo = viewer.TextBox();
  EXPECT_EQ(memo->toPlainText(), "Ярлык: " + tag.Text());
  EXPECT_FALSE(ShowsRed(&viewer));
  viewer.close();

  // The About box: the support address from the settings file, shown and as its tool tip.
  workspace.supportMail = tag.Text();
  dialogs::AboutDialog about(workspace, prompts);
  about.show();
  auto* mail = about.controls().mailLink;
  EXPECT_EQ(mail->textFormat(), Qt::PlainText);
  EXPECT_EQ(mail->text(), tag.Text());
  EXPECT_FALSE(ShowsRed(mail));
  for (QLabel* label : about.findChildren<QLabel*>()) {
    if (!label->text().isEmpty()) {
      EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
    }
  }
  QToolTip::showText(mail->mapToGlobal(QPoint(2, 2)), mail->toolTip(), mail);
  QLabel* tip = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->inherits("QTipLabel") && widget->isVisible()) tip = qobject_cast<QLabel*>(widget);
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->text().contains("&lt;img")) << tip->text().toStdString();
  EXPECT_FALSE(ShowsRed(tip));
  QToolTip::hideText();

  // The marker dialog's tooltip names the device's file as it is.
  workspace.devices.emplace_back();
  workspace.devices[0].path = "/data/[*]<img src=red.png>.txt";
  workspace.dialogDevice = 0;
  dialogs::MarkerDialog markers(1, workspace, prompts);
  markers.show();
  EXPECT_EQ(markers.windowHandle()->title(), "Канал 1 — 1");
  EXPECT_TRUE(markers.toolTip().contains("1/[*]&lt;img src=red.png&gt;.txt")) << markers.toolTip().toStdString();
}

}  // namespace
