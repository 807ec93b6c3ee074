// The "Excel" button of the real main window: what its controls hold reaches
// the workbook, and a fault found by the checks keeps the workbook unwritten.
#include "app/main_window.h"
#include "export/export_command.h"
#include "logger_file_fixture.h"
#include "support/scripted_prompts.h"
#include "support/xlsx_reader.h"
#include "export/export_error.h"
#include "export/workbook_viewer.h"
#include "genlog/genlog.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <gtest/gtest.h>

using namespace export_;

namespace {

// Tests that drive the real main window's "Excel" button from click to finished workbook. The
// fixture builds the window in a temporary directory with scripted prompts. It puts a recording
// workbook viewer into the process-wide export environment, then loads two logger files and picks
// an output folder through the window's own buttons, queuing each answer before the click that
// asks for it. Each test sets controls, clicks export and processes events until ExportRunning
// turns false. It then checks what the viewer opened, which prompts were shown, which files are in
// the output folder and what the workbook entries contain. A derived fixture adds four large
// generated logs, so the export runs long enough to watch progress, a second request and Stop.
class RecordingViewer : public WorkbookViewer {
public:
  QStringList opened;
  // When set, Open still records the path and then throws, so the error text can be seen reaching
  // the window's question.
  bool refuse = false;  // as a desktop without a program for workbooks
  void Open(const QString& path) override {
    opened << path;
    if (refuse) throw ExportError("на рабочем столе нет программы, которая открывает файлы .xlsx");
  }
};

// Records each URL the window asks to open and reports success without opening anything.
struct RecordingOpener : dialogs::LinkOpener {
  QList<QUrl> opened;
  bool Open(const QUrl& url) override {
    opened << url;
    return true;
  }
};

class ExcelButton : public ::testing::Test {
protected:
  QTemporaryDir temp;
  // Declared after temp, so temp.path() is valid when this initialiser runs.
  QString output = temp.path() + "/out";
  ScriptedPrompts prompts;
  // Shared so the process environment can hold the viewer while the tests read its list.
  std::shared_ptr<RecordingViewer> viewer = std::make_shared<RecordingViewer>();
  RecordingOpener folderOpener;
  // Built in SetUp, after the recording viewer has been placed in the process environment.
  std::unique_ptr<app::MainWindow> form;

  void SetUp() override {
    // The output folder must exist before the folder prompt returns it.
    QDir().mkpath(temp.path() + "/program");
    QDir().mkpath(output);
    ProcessExportEnvironment().viewer = viewer;
    form = std::make_unique<app::MainWindow>(
        prompts, workspace::ProgramPaths{temp.path() + "/program", temp.path() + "/config"});
    form->SetLinkOpener(folderOpener);
    form->show();
    LoggerFileText second;
    second.label = "Склад номер 2";
    // The scripted selection is queued before the click whose file dialog consumes it; the second
    // file differs from the first only by its label.
    prompts.fileSelections.push_back(
        {WriteLoggerFile(temp.path(), "a.txt"), WriteLoggerFile(temp.path(), "b.txt", second)});
    Click(C().loadFilesButton);
    prompts.folders.push_back(output);
    Click(C().chooseSaveDirectoryButton);
  }
  // The viewer lives in process-wide state, so without this reset later tests would keep this
  // fixture's recording viewer.
  void TearDown() override { ProcessExportEnvironment().viewer = std::make_shared<DesktopWorkbookViewer>(); }

  const app::MainWindowControls& C() const { return form->controls(); }
  static void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  // "Excel", then the window's events until the export has ended (a generous minute at most).
  void Export() {
    Click(C().exportButton);
    // qWaitFor keeps processing events, which lets the export finish; EXPECT rather than ASSERT
    // lets the test go on to report what did arrive.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !form->ExportRunning(); }, 60000));
  }
};

TEST_F(ExcelButton, ExportsTheLoadedDevicesWithTheTextsOfTheWindow) {
  C().titleEdit->setText("Склады, февраль");
  C().channel2AxisEdit->setText("Влажность");
  C().pdfCopyCheck->setChecked(true);
  Export();

  ASSERT_EQ(viewer->opened.size(), 1);
  const QFileInfo workbookFile(viewer->opened.first());
  EXPECT_EQ(workbookFile.absolutePath(), QFileInfo(output).absoluteFilePath());
  EXPECT_TRUE(workbookFile.fileName().startsWith("Tervika-")) << workbookFile.fileName().toStdString();
  // The PDF copy shares the workbook's base name: "Tervika-x.xlsx" gives "Tervika-x.pdf" in the
  // same folder.
  const QString pdf = output + "/" + workbookFile.completeBaseName() + ".pdf";
  EXPECT_TRUE(QFileInfo::exists(pdf));
  // The end of the export says where both files are.
  EXPECT_EQ(prompts.messages, QStringList{"Книга сохранена в файле\n" + workbookFile.filePath() +
                                          "\nКопия графика в формате PDF сохранена в файле\n" + pdf});
  EXPECT_FALSE(C().progressBar->isVisible());

  XlsxReader book(workbookFile.filePath());
  ASSERT_TRUE(book.IsOpen());
  const QString chart = book.Entry("xl/charts/chart1.xml");
  EXPECT_TRUE(chart.contains("Склады, февраль"));
  // The typed axis text is stored in the chart with the channel suffix appended.
  EXPECT_TRUE(chart.contains("Влажность (Кан. 2)"));
  EXPECT_TRUE(chart.contains("1/b.txt"));
}

TEST_F(ExcelButton, AWorkbookThatCannotBeOpenedOffersItsFolder) {
  viewer->refuse = true;
  // Answers are consumed in order: the first export's question gets yes, and the second export's
  // question gets no.
  prompts.answers = {true, false};
  Export();
  ASSERT_EQ(viewer->opened.size(), 1);
  const QString workbookPath = viewer->opened.first();
  EXPECT_TRUE(QFileInfo(workbookPath).isFile());
  // When the viewer fails, the result is reported as a title|text question instead of a message.
  EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join("\n").toStdString();
  EXPECT_EQ(prompts.questions,
            QStringList{"Экспорт завершён|Книга сохранена в файле\n" + workbookPath +
                        "\n\nОткрыть книгу не удалось: на рабочем столе нет программы, которая открывает файлы .xlsx."
                        "\nОткрыть папку с книгой?"});
  EXPECT_EQ(folderOpener.opened, QList<QUrl>{QUrl::fromLocalFile(QFileInfo(output).absoluteFilePath())});

  // The second export writes another workbook, the viewer refuses again, and the queued "no"
  // leaves the opener untouched.
  Export();  // "No": the folder stays closed
  EXPECT_EQ(prompts.questions.size(), 2);
  EXPECT_EQ(folderOpener.opened.size(), 1);
}

TEST_F(ExcelButton, MarkedDevicesTheTableLeftOutAreNamedWithTheReason) {
  workspace::Workspace& ws = form->workspace();
  // Index 1 is the device shown in row 2; with both of its channels off it is left out of the
  // export.
  ws.devices[1].Channel(1).on = ws.devices[1].Channel(2).on = false;
  Export();
  ASSERT_EQ(viewer->opened.size(), 1);
  ASSERT_EQ(prompts.messages.size(), 1);
  EXPECT_TRUE(prompts.messages[0].startsWith("Книга сохранена в файле\n")) << prompts.messages[0].toStdString();
  EXPECT_TRUE(
      prompts.messages[0].endsWith("\n\nОтмеченные устройства, не вошедшие в экспорт:\n"
                                   "• строка 2, b.txt — оба канала выключены"))
      << prompts.messages[0].toStdString();

  // With every marked device left out, the message says which and why.
  ws.devices[0].Channel(1).on = ws.devices[0].Channel(2).on = false;
  // With no device left, no workbook is written, so the viewer's count stays at one.
  Export();
  EXPECT_EQ(viewer->opened.size(), 1);
  ASSERT_EQ(prompts.messages.size(), 2);
  EXPECT_EQ(prompts.messages[1],
            "Не выбран ни один файл.\n\nОтмеченные устройства, не вошедшие в экспорт:\n"
            "• строка 1, a.txt — оба канала выключены\n• строка 2, b.txt — оба канала выключены");
}

TEST_F(ExcelButton, AFaultyCoefficientIsNamedAndNothingIsWritten) {
  // Non-numeric text in the factor fails the checks before anything is written: no message about a
  // workbook, no viewer call and no file in the output folder.
  form->workspace().devices[1].Channel(1).factor = "два";
  Export();

  EXPECT_EQ(prompts.messages, QStringList{"Поле \"Коэффициент a\" устройства номер - 2 заполнено не верно!"});
  EXPECT_TRUE(viewer->opened.isEmpty());
  EXPECT_TRUE(QDir(output).entryList(QDir::Files).isEmpty());
}

}  // namespace

TEST_F(ExcelButton, ReportCheckBoxWritesTheReportBesideTheWorkbookAndIsKeptInTheSettings) {
  C().reportCheck->setChecked(true);
  Export();
  ASSERT_EQ(viewer->opened.size(), 1);
  const QFileInfo workbookFile(viewer->opened.first());
  // The report takes the workbook's base name plus the "-отчёт.pdf" suffix.
  const QString report = output + "/" + workbookFile.completeBaseName() + "-отчёт.pdf";
  EXPECT_TRUE(QFileInfo(report).size() > 0) << report.toStdString();
  EXPECT_EQ(prompts.messages,
            QStringList{"Книга сохранена в файле\n" + workbookFile.filePath() + "\nОтчёт сохранён в файле\n" + report});
  XlsxReader book(workbookFile.filePath());
  ASSERT_TRUE(book.IsOpen());
  EXPECT_TRUE(book.Entry("xl/workbook.xml").contains("name=\"Журнал\""));

  // A second window built on the same program and config paths must read back the checked box
  // saved here.
  form->SaveSettings();
  app::MainWindow next(prompts, workspace::ProgramPaths{temp.path() + "/program", temp.path() + "/config"});
  next.show();
  EXPECT_TRUE(next.controls().reportCheck->isChecked());
}

namespace {

// Four loggers of ten weeks of samples every two minutes: an export that takes
// a while.
class ExcelButtonLargeExport : public ExcelButton {
protected:
  void SetUp() override {
    // The base SetUp already loaded two devices, so the count of six shows that these four are
    // appended rather than replacing them.
    ExcelButton::SetUp();
    QStringList files;
    for (int i = 0; i < 4; ++i) {
      genlog::Options options;
      options.startSeconds = genlog::Seconds(2018, 1, 1, 0, 0, 0);
      options.intervalSeconds = 120;
      // 50000 samples at 120 seconds cover 6,000,000 seconds, about 69 days; each file gets its
      // own seed.
      options.count = 50000;
      options.seed = std::uint32_t(i + 1);
      const std::string path = QString("%1/large%2.txt").arg(temp.path()).arg(i).toStdString();
      std::ofstream out(path, std::ios::binary);
      genlog::Write(options, out);
      files << QString::fromStdString(path);
    }
    prompts.fileSelections.push_back(files);
    Click(C().loadFilesButton);
    ASSERT_EQ(form->workspace().DeviceCount(), 6);
    C().statisticsCheck->setChecked(true);
  }
  QStringList OutputFiles() const {
    // Hidden files are listed too, so anything the export leaves behind shows up in the
    // comparison.
    return QDir(output).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }
};

TEST_F(ExcelButtonLargeExport, TheWindowAnswersTakesWhatIsTypedAndRefusesASecondExport) {
  auto* title = C().titleEdit;
  title->setText("Склады, неделя 7");
  // A timer of the window's thread counts its ticks while the export runs,
  // and the progress bar's texts are noted as they change.
  int ticks = 0;
  QStringList barTexts;
  QTimer timer;
  // Ticks only advance if the window's event loop runs while the export works.
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (!form->ExportRunning()) return;
    ++ticks;
    auto* bar = C().progressBar;
    // Only the text before the first colon is kept, and it is added only when it differs from the
    // last one noted.
    const QString stage = bar->format().section(':', 0, 0);
    if (bar->isVisible() && (barTexts.isEmpty() || barTexts.last() != stage)) barTexts << stage;
  });
  timer.start(5);

  Click(C().exportButton);
  // The click returns while the export is still running, which is why ExportRunning is already
  // true here.
  ASSERT_TRUE(form->ExportRunning());
  EXPECT_FALSE(C().exportButton->isEnabled());
  EXPECT_TRUE(C().stopExportButton->isVisible());
  // Waits for three ticks or the end of the export; the next check tells which came first.
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 3 || !form->ExportRunning(); }, 60000));
  EXPECT_TRUE(form->ExportRunning()) << "the timer fired during the export";
  // Typed during the export: kept by the window, not taken into the running export.
  title->end(false);
  QTest::keyClick(title, Qt::Key_Backspace);
  QTest::keyClicks(title, "8");
  // The second request must start nothing: only one workbook is opened afterwards and it is the
  // only file in the folder.
  form->ExportWorkbook();  // a second export while one runs
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form->ExportRunning(); }, 120000));

  EXPECT_GE(ticks, 3);
  EXPECT_EQ(title->text(), "Склады, неделя 8");
  ASSERT_EQ(viewer->opened.size(), 1) << "one export";
  EXPECT_EQ(OutputFiles(), QStringList{QFileInfo(viewer->opened.first()).fileName()});
  XlsxReader book(viewer->opened.first());
  ASSERT_TRUE(book.IsOpen());
  // The chart holds the title as it was at the click, not the text edited later.
  EXPECT_TRUE(book.Entry("xl/charts/chart1.xml").contains("Склады, неделя 7"));
  EXPECT_EQ(prompts.messages.size(), 1);
  // The stages the bar named, in the export's order.
  const QStringList order = {"Данные", "Статистика", "Диаграмма", "Журнал", "Сжатие книги", "Отчёт", "Сохранение"};
  ASSERT_FALSE(barTexts.isEmpty());
  EXPECT_EQ(barTexts.first(), "Данные");
  // Each noted stage must come later in the order than the one before it; stages may be skipped,
  // but not repeated or reversed.
  for (qsizetype i = 1; i < barTexts.size(); ++i)
    EXPECT_LT(order.indexOf(barTexts[i - 1]), order.indexOf(barTexts[i])) << barTexts.join(", ").toStdString();
  EXPECT_FALSE(C().progressBar->isVisible());
  EXPECT_FALSE(C().stopExportButton->isVisible());
  EXPECT_TRUE(C().exportButton->isEnabled());
}

TEST_F(ExcelButtonLargeExport, StopLeavesTheOutputFolderAsItWasAndSaysSo) {
  C().reportCheck->setChecked(true);
  C().pdfCopyCheck->setChecked(true);
  const QStringList before = OutputFiles();
  Click(C().exportButton);
  ASSERT_TRUE(form->ExportRunning());
  // Stop is clicked at once, while the export has only just started.
  QTest::mouseClick(C().stopExportButton, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form->ExportRunning(); }, 60000));
  // Nothing is left behind, not even hidden partial files.
  EXPECT_EQ(OutputFiles(), before);
  EXPECT_EQ(prompts.messages, QStringList{StoppedExportMessage()});
  EXPECT_TRUE(viewer->opened.isEmpty());
  EXPECT_FALSE(C().progressBar->isVisible());
  EXPECT_FALSE(C().stopExportButton->isVisible());
  // The next export runs whole.
  C().reportCheck->setChecked(false);
  // The window recovers after Stop and the next export reaches the viewer.
  Export();
  EXPECT_EQ(viewer->opened.size(), 1);
}

}  // namespace
