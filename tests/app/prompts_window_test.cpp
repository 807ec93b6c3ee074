// The desktop's dialogs as the program shows them (icons, Russian texts,
// the file dialog's size) and outside text in the main window's labels, the
// preview's status line and the message boxes shown as it is.
#include "app/app_resources.h"
#include "app/chart_preview_window.h"
#include "app/qt_prompts.h"
#include "app/main_window.h"
#include "support/image_tag.h"
#include "support/scripted_prompts.h"

#include <QApplication>
#include <QComboBox>
#include <QAbstractFileIconProvider>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs `look` on the modal dialog `open` shows, then closes that dialog.
void WhileModal(const std::function<void()>& open, const std::function<void(QWidget*)>& look) {
  // Proves the timer's work ran before open returned.
  bool looked = false;
  // A zero timer runs once open has entered the dialog's event loop; it still waits, as the dialog
  // may become the active modal widget a little later.
  QTimer::singleShot(0, [&] {
    // A failed ASSERT leaves only this lambda, so looked stays false and the check after open
    // fails.
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
    QWidget* dialog = QApplication::activeModalWidget();
    look(dialog);
    looked = true;
    // Closing ends the dialog's loop, so open can return.
    dialog->close();
  });
  open();
  EXPECT_TRUE(looked);
}

class PromptsWindow : public ::testing::Test {
protected:
  // Installs the application's resources once, before any test of the suite.
  static void SetUpTestSuite() { app::InstallInto(*qApp); }
  app::QtPrompts prompts;
  ImageTag tag;
};

TEST_F(PromptsWindow, MessagesCarryTheirIconAndShowTheTextAsItIs) {
  struct Case {
    const char* what;
    std::function<void()> ask;
    QMessageBox::Icon icon;
  };
  // The tag sits inside ordinary text, so the box must show the whole line literally.
  const QString text = "Файл - " + tag.Text() + " - не существует.";
  const Case cases[] = {
      {"failure", [&] { prompts.Message(text); }, QMessageBox::Warning},
      {"note", [&] { prompts.Information(text); }, QMessageBox::Information},
      {"question", [&] { prompts.Question("Вопрос", text); }, QMessageBox::Question},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WhileModal(c.ask, [&](QWidget* dialog) {
      auto* box = qobject_cast<QMessageBox*>(dialog);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->icon(), c.icon);
      // Plain text: markup in the text is shown as written, not rendered.
      EXPECT_EQ(box->textFormat(), Qt::PlainText);
      EXPECT_EQ(box->text(), text);
      EXPECT_FALSE(ShowsRed(box));
    });
  }
}

TEST_F(PromptsWindow, FileDialogIsRussianLargeEnoughAndKeepsItsSize) {
  QTemporaryDir folder;
  // Makes the folder non-empty; the temporary QFile closes at the end of the statement.
  QFile(folder.filePath("склад.txt")).open(QIODevice::WriteOnly);
  QSize shownSize;
  WhileModal(
      [&] { prompts.OpenFiles("Загрузить данные из файла", folder.path(), "Формат Tervika|*.txt|Все файлы|*.*"); },
      [&](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr);
        EXPECT_EQ(files->nameFilters(), (QStringList{"Формат Tervika (*.txt)", "Все файлы (*.*)"}));
        EXPECT_GE(files->width(), 800);
        EXPECT_GE(files->height(), 500);
        // Qt's own texts and the file's date in Russian, whatever the environment's locale.
        auto* type = files->findChild<QComboBox*>("fileTypeCombo");
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(files->labelText(QFileDialog::Accept), "&Открыть");
        EXPECT_EQ(files->labelText(QFileDialog::Reject), "Отмена");
        EXPECT_EQ(files->locale().language(), QLocale::Russian);
        EXPECT_EQ(QAbstractFileIconProvider().type(QFileInfo(folder.path())), "Папка");
        // The size set here must come back the next time the dialog opens.
        files->resize(1000, 640);
        shownSize = files->size();
      });
  WhileModal([&] { prompts.OpenFiles("Загрузить данные из файла", folder.path(), "Все файлы|*.*"); },
             [&](QWidget* dialog) { EXPECT_EQ(dialog->size(), shownSize) << "the size is kept"; });
}

TEST_F(PromptsWindow, LimitLabelsAndThePreviewLineShowFileTextAsItIs) {
  QTemporaryDir temp;
  ScriptedPrompts scripted;
  QDir().mkpath(temp.path() + "/program");
  app::MainWindow form(scripted, workspace::ProgramPaths{temp.path() + "/program", temp.path() + "/config"});
  form.show();
  // A limit line of the header is the tag; a sample's value is HTML that the
  // preview's message quotes.
  const QString path = temp.filePath("a.txt");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // A limit line carries the tag, and the second sample's temperature is HTML instead of a number.
  file.write(("Устройство - 41 (DS1923)\r\nЯрлык устройства:\r\nСклад\r\nДанные сохранены 01/02/2018\r\n"
              "Канал температуры: °C\r\nКанал данных: ()\r\nВерхний температурный предел: " +
              tag.Text() +
              " °C\r\nЗначения измеренных величин:\r\n 01/02/2018 10:00:00 - 21.5 °C  45.0 %\r\n"
              " 01/02/2018 10:10:00 - <b>жарко</b> °C  45.0 %\r\n 01/02/2018 10:20:00 - 21.6 °C  45.0 %\r\n")
                 .toUtf8());
  file.close();
  scripted.fileSelections.push_back({path});
  // Uses the queued selection.
  form.LoadFiles();
  ASSERT_EQ(form.workspace().DeviceCount(), 1) << scripted.messages.join('\n').toStdString();

  auto* limit = form.controls().channels[0].upperLimitLabel;
  ASSERT_NE(limit, nullptr);
  // The limit label is filled after loading, so the test waits for it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return limit->text().contains(tag.Text()); })) << limit->text().toStdString();
  EXPECT_FALSE(ShowsRed(&form));
  // Every label of the main window must show plain text.
  for (QLabel* label : form.findChildren<QLabel*>())
    if (label->window() == &form) {
      EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
    }

  // The preview's line below the chart quotes messages and names.
  form.ShowPreview();
  app::ChartPreviewWindow* preview = form.PreviewWindow();
  ASSERT_NE(preview, nullptr);
  // The message that quotes the value, wherever the preview shows it.
  QLabel* line = nullptr;
  // The preview writes its message after opening, so the search is repeated until a label quotes
  // the value.
  ASSERT_TRUE(QTest::qWaitFor([&] {
    for (QLabel* label : preview->findChildren<QLabel*>())
      if (label->text().contains("\"<b>жарко</b>\"")) line = label;
    return line != nullptr;
  }));
  // Every label of the preview must show plain text too.
  for (QLabel* label : preview->findChildren<QLabel*>())
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
  EXPECT_FALSE(ShowsRed(preview));
  preview->close();
}

}  // namespace
