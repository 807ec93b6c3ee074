// The About box's links and the read-only label viewer.
#include "dialogs/label_viewer.h"
#include "dialogs/about_dialog.h"
#include "dialogs/link_label.h"
#include "workspace/workspace.h"
#include "support/scripted_prompts.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Link opener that records each address it is asked to open and answers with taken, so a test can
// play a desktop where no program accepts the address.
struct RecordingOpener : dialogs::LinkOpener {
  QList<QUrl> opened;
  bool taken = true;  // whether a program takes the address
  bool Open(const QUrl& url) override {
    opened << url;
    return taken;
  }
};

// The opener is set in SetUp, before any test clicks a link, so every click lands in
// opener.opened.
class AboutBoxTest : public ::testing::Test {
protected:
  workspace::Workspace workspace;
  ScriptedPrompts prompts;
  RecordingOpener opener;
  dialogs::AboutDialog box{workspace, prompts};

  void SetUp() override { box.SetLinkOpener(opener); }
  const dialogs::AboutDialogControls& C() const { return box.controls(); }
};

TEST_F(AboutBoxTest, ShowsTheProgramsTexts) {
  box.show();
  EXPECT_EQ(box.windowTitle(), "О программе");
  EXPECT_EQ(box.size(), QSize(421, 237));
  EXPECT_EQ(C().title->text(), "Tervika (Logger Chart Builder)");
  EXPECT_TRUE(C().description->text().startsWith("Программа построения графиков"));
  EXPECT_TRUE(C().description->wordWrap());
  EXPECT_TRUE(C().version->text().startsWith("Версия 2.0 "));
  EXPECT_TRUE(C().version->text().endsWith(" сентябрь 2018 г."));
  EXPECT_FALSE(C().picture->pixmap().isNull());
  QPushButton* ok = C().okButton;
  EXPECT_EQ(ok->text(), "\u041E\u041A");  // Cyrillic О and К
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_FALSE(box.isVisible());
}

// Three steps on one box. A missing page gives a message and opens nothing. Once the file exists
// it is opened as a local-file URL. When the opener refuses, a message names the page.
TEST_F(AboutBoxTest, HelpLinkOpensTheHelpPageAndSaysWhenItCannot) {
  QTemporaryDir temp;
  const QString page = temp.filePath("tervika-help.html");
  box.show();
  EXPECT_EQ(C().helpLink->text(), "Справка");
  box.SetDocumentationFile(page);
  QTest::mouseClick(C().helpLink, Qt::LeftButton);
  EXPECT_TRUE(opener.opened.isEmpty());
  EXPECT_EQ(prompts.messages, QStringList{"Справка программы не найдена: " + page});

  // An empty file is enough for the link to open it.
  QFile(page).open(QIODevice::WriteOnly);
  prompts.messages.clear();
  QTest::mouseClick(C().helpLink, Qt::LeftButton);
  ASSERT_EQ(opener.opened.size(), 1);
  EXPECT_EQ(opener.opened.first(), QUrl::fromLocalFile(page));
  EXPECT_TRUE(prompts.messages.isEmpty());

  opener.taken = false;  // no browser on the desktop
  QTest::mouseClick(C().helpLink, Qt::LeftButton);
  EXPECT_EQ(prompts.messages, QStringList{"Не удалось открыть справку " + page +
                                          ": на рабочем столе нет программы, которая открывает страницы HTML."});
}

// The mail link follows workspace.supportMail each time the box is shown. It is hidden while the
// address is empty, and shown and clickable once it is set and the box is shown again.
TEST_F(AboutBoxTest, MailLinkIsHiddenWithoutASupportAddress) {
  box.show();
  EXPECT_FALSE(C().mailLink->isVisible());
  box.close();

  workspace.supportMail = "help@tervika.example";
  box.show();
  QLabel* mail = C().mailLink;
  EXPECT_TRUE(mail->isVisible());
  EXPECT_EQ(mail->text(), "help@tervika.example");
  EXPECT_TRUE(mail->toolTip().contains("help@tervika.example"));
  QTest::mouseClick(mail, Qt::LeftButton);
  ASSERT_EQ(opener.opened.size(), 1);
  EXPECT_EQ(opener.opened.first().toString(), "mailto:help@tervika.example");
}

// Text after a question mark stays in the path of the mailto URL instead of becoming a query, so
// an address cannot carry extra mail parameters.
TEST_F(AboutBoxTest, MailAddressCannotAddMailParameters) {
  const QUrl url = dialogs::AboutDialog::MailUrl("a@b.example?attach=/etc/passwd");
  EXPECT_FALSE(url.hasQuery());
  EXPECT_EQ(url.path(), "a@b.example?attach=/etc/passwd");
}

class LabelViewerTest : public ::testing::Test {
protected:
  workspace::Workspace workspace;
  ScriptedPrompts prompts;
  dialogs::LabelViewer viewer{workspace, prompts};
  // Taken once at construction; the same text box is checked after every ShowLabel.
  QPlainTextEdit* memo = viewer.TextBox();
};

// LabelText ends each line with CRLF, while the text box joins the same lines with plain newlines
// and leaves none at the end.
TEST_F(LabelViewerTest, ShowsTheLinesWithoutBlockingAndIgnoresTyping) {
  workspace.labelLines = {"Прибор: DS1922L", "Ярлык: склад 3", "Старт: 01/02/2024"};
  viewer.ShowLabel();
  EXPECT_TRUE(viewer.isVisible());
  EXPECT_FALSE(viewer.isModal());
  EXPECT_EQ(viewer.windowTitle(), "Ярлык");
  EXPECT_EQ(viewer.LabelText(), "Прибор: DS1922L\r\nЯрлык: склад 3\r\nСтарт: 01/02/2024\r\n");
  EXPECT_EQ(memo->toPlainText(), "Прибор: DS1922L\nЯрлык: склад 3\nСтарт: 01/02/2024");

  // Typing, Backspace and Return must all leave the text as it was.
  const QString before = memo->toPlainText();
  memo->setFocus();
  QTest::keyClicks(memo, "abc");
  QTest::keyClick(memo, Qt::Key_Backspace);
  QTest::keyClick(memo, Qt::Key_Return);
  EXPECT_EQ(memo->toPlainText(), before);
}

// ShowLabel on an open viewer replaces its text, and an empty list gives empty text in both forms,
// with no lone line ending.
TEST_F(LabelViewerTest, SecondDeviceReplacesTheTextAndAnEmptyListEmptiesIt) {
  workspace.labelLines = {"first device"};
  viewer.ShowLabel();
  workspace.labelLines = {"second device", "line 2"};
  viewer.ShowLabel();  // already open
  EXPECT_EQ(memo->toPlainText(), "second device\nline 2");
  workspace.labelLines.clear();
  viewer.ShowLabel();
  EXPECT_EQ(memo->toPlainText(), "");
  EXPECT_EQ(viewer.LabelText(), "");
}

}  // namespace
