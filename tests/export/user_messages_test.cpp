// Every way an export can fail or be refused, each with the message the user
// reads: in Russian, naming what is wrong and where. The window and the batch
// command show these same texts; the preview shows them in its status line.
#include "export/chart_preview.h"
#include "export/export_error.h"
#include "export_fixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

using namespace export_;

namespace {

const QStringList kLines = {
    " 01/02/2018 00:00:00 - 20.5 °C  40.0 %",
    " 01/02/2018 01:00:00 - 21.0 °C  50.0 %",
};

// Russian: it opens with a Cyrillic word (a quoted name may follow), and it
// is not a workbook call's own text such as "Series "x".MarkerSize: 99 ...".
bool ReadsAsRussian(const QString& message) {
  static const QRegularExpression opening(QStringLiteral("^[«\"(]?[А-ЯЁа-яё]"));
  static const QRegularExpression objectModel(QStringLiteral("^[A-Za-z]+[ .(\"]"));
  return opening.match(message).hasMatch() && !objectModel.match(message).hasMatch();
}

struct ErrorPath {
  const char* what;
  std::function<void(ExportFixture&, int row)> arrange;
  QString expected;  // a part of the message that names the fault; "%1" is the fixture's folder
  enum { Refused, FileNotWritten, CopyNotWritten } kind = Refused;  // what the preview, which writes nothing, meets too
};

TEST(UserMessages, EveryExportFailureIsToldInRussianAndNamesTheFault) {
  const ErrorPath paths[] = {
      {"nothing selected", [](ExportFixture& f, int row) { f.workspace.SelectedForExport[row] = 0; },
       "Не выбран ни один файл"},
      {"coefficient", [](ExportFixture& f, int) { f.workspace.Koif11[0] = "x"; },
       "Поле \"Коэффициент a\" устройства номер - 1 заполнено не верно!"},
      {"smoothing", [](ExportFixture& f, int) { f.workspace.ListKoif1[0] = "2"; },
       "Поле \"Коэффициент сглаживания\" устройства номер - 1"},
      {"file gone", [](ExportFixture& f, int) { QFile::remove(f.workspace.FileNameList[0]); },
       "Файл - %1/a.txt - не существует."},
      {"marker size 99",
       [](ExportFixture& f, int row) {
         f.workspace.MarkerStyle1[row] = 2;
         f.workspace.MarkerSize1[row] = 99;
       },
       "Канал 1 — 1/a.txt: размер маркера 99 недопустим; допустим размер от 2 до 72."},
      {"marker size 1 on channel 2",
       [](ExportFixture& f, int row) {
         f.workspace.MarkerStyle2[row] = 8;
         f.workspace.MarkerSize2[row] = 1;
       },
       "Канал 2 — 1/a.txt: размер маркера 1 недопустим"},
      {"marker shape", [](ExportFixture& f, int row) { f.workspace.MarkerStyle1[row] = 12; },
       "Канал 1 — 1/a.txt: форма маркера 12 неизвестна"},
      {"axis limits",
       [](ExportFixture& f, int) {
         f.workspace.GraphSettings.Channel2Auto = "NO";
         f.workspace.GraphSettings.Channel2Min = 50;
         f.workspace.GraphSettings.Channel2Max = 50;
       },
       "Максимальное и минимальное значение оси 2 канала: максимальное значение оси (50) должно быть больше "
       "минимального (50)."},
      {"axis division", [](ExportFixture& f, int) { f.workspace.GraphSettings.Channel1Step = -5; },
       "Цена деления 1 канала: цена деления -5 недопустима; нужно число больше 0."},
      {"time division",
       [](ExportFixture& f, int) {
         f.workspace.GraphSettings.TimeAuto = "NO";
         f.workspace.GraphSettings.TimeStep = 0;
       },
       "Цена деления оси Время: 0 сут. недопустима"},
      {"range", [](ExportFixture& f, int) { f.request.range.toHour = "25"; },
       "Конец визуализируемого диапазона - \"31.12.2018 25:59:59\" - не является датой и временем."},
      {"save folder", [](ExportFixture& f, int) { f.request.saveDirectory = f.dir.path() + "/нет/"; },
       "Директория сохранения - %1/нет/ - не существует.", ErrorPath::FileNotWritten},
      {"value in the file",
       [](ExportFixture& f, int) {
         QFile file(f.workspace.FileNameList[0]);
         file.open(QIODevice::Append);
         file.write(" 01/02/2018 02:00:00 - жарко °C  40.0 %\r\n");
       },
       "значение канала 1 \"жарко\" не является числом"},
      {"workbook not writable", [](ExportFixture& f, int) { f.request.saveDirectory = "/sys/"; },
       "Не удалось сохранить книгу /sys/Tervika-030218_040506.xlsx", ErrorPath::FileNotWritten},
      {"picture not writable", [](ExportFixture& f, int) { f.request.pictureFile = f.dir.path() + "/нет/рисунок.png"; },
       "Не удалось записать рисунок %1/нет/рисунок.png", ErrorPath::CopyNotWritten},
  };
  for (const ErrorPath& path : paths) {
    SCOPED_TRACE(path.what);
    ExportFixture f;
    const int row = f.AddDevice("a.txt", TwoChannelHumidityFile(kLines));
    path.arrange(f, row);
    const ExportOutcome outcome = f.Export();
    EXPECT_EQ(outcome.completed, path.kind == ErrorPath::CopyNotWritten);
    ASSERT_FALSE(f.prompts.messages.isEmpty());
    const QString expected = path.expected.contains("%1") ? QString(path.expected).arg(f.dir.path()) : path.expected;
    EXPECT_TRUE(f.prompts.messages.join('\n').contains(expected))
        << f.prompts.messages.join('\n').toStdString() << "\nexpected: " << expected.toStdString();
    for (const QString& message : f.prompts.messages) EXPECT_TRUE(ReadsAsRussian(message)) << message.toStdString();

    // The preview runs the same checks and shows the same texts, but
    // writes nothing and so meets no file that cannot be written.
    if (path.kind != ErrorPath::Refused) continue;
    const ChartPreview preview(f.workspace, f.request, f.app.Locale().Locale());
    EXPECT_FALSE(preview.HasChart());
    ASSERT_FALSE(preview.Faults().isEmpty());
    for (const QString& fault : preview.Faults()) EXPECT_TRUE(ReadsAsRussian(fault)) << fault.toStdString();
  }
}

TEST(UserMessages, AWorkbookRefusalNoCheckCaughtIsToldInRussianWithItsDetail) {
  const QString message = WorkbookFaultMessage("Series \"1/a.txt\".MarkerSize: 99 is outside 2 to 72");
  EXPECT_TRUE(ReadsAsRussian(message)) << message.toStdString();
  EXPECT_TRUE(message.contains("MarkerSize: 99 is outside 2 to 72"));
  EXPECT_FALSE(ReadsAsRussian("Series \"1/a.txt\".MarkerSize: 99 is outside 2 to 72"));
  EXPECT_FALSE(ReadsAsRussian("Cannot write the PNG file /x.png: Permission denied"));
}

}  // namespace
