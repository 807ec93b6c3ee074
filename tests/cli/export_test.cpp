// tervika-export [options] FILE..., run as a program on generated files; the
// written workbook is read back from its package.
#include "genlog/genlog.h"
#include "logfile/sample_time.h"
#include "support/xlsx_reader.h"

#include <QDir>
#include <QImage>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <csignal>
#include <fstream>
#include <functional>
#include <cstdio>
#include <sys/stat.h>
#include <gtest/gtest.h>

namespace {

// Result of one run of the program. Tests treat the first standard-output line as the workbook
// path and any later lines as extra files such as the PDF or PNG copies. The whole of standard
// error is kept as one text so it can be compared exactly.
struct ExportRun {
  int exitCode = -1;
  QStringList out;  // lines of standard output
  QString err;
};

double Number(const QString& text) { return text.toDouble(); }
// Turns a sample time, written with slashes, into the number the parser produces; date cells are
// compared against it by value. The optional is dereferenced unchecked, so only times the parser
// accepts are passed.
double Serial(const char* sampleTime) { return *logfile::TryParseSampleTime(QString::fromUtf8(sampleTime)); }

// Each test gets a fresh temporary directory with an "out" subdirectory, used as the program's
// working directory, plus two generated humidity logs that differ only in their seed.
class ExportCommandLine : public ::testing::Test {
protected:
  // The out directory must exist before any export, because it becomes the working directory where
  // the default workbook lands. An ASSERT here stops the test before its body runs.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    out_ = dir_.filePath("out");
    QDir().mkpath(out_);
    first_ = Generate("first.txt", 1, genlog::DeviceKind::Humidity);
    second_ = Generate("second.txt", 2, genlog::DeviceKind::Humidity);
  }

  // Writes 30 samples from a fixed start. The first test expects 08:00:00 in row 3 and 12:50:00 in
  // row 32, which is 29 steps of ten minutes, the generator's default interval. Binary mode passes
  // the generator's line endings through unchanged.
  QString Generate(const QString& name, std::uint32_t seed, genlog::DeviceKind kind) {
    genlog::Options o;
    o.kind = kind;
    o.startSeconds = genlog::Seconds(2026, 12, 1, 8, 0, 0);
    o.count = 30;
    o.seed = seed;
    const QString path = dir_.filePath(name);
    std::ofstream file(path.toStdString(), std::ios::binary);
    genlog::Write(o, file);
    return path;
  }

  // Runs the built program from TERVIKA_BUILD_DIR in out_ and waits up to 60 seconds. The
  // environment parameter lets a caller add variables such as LD_PRELOAD.
  ExportRun Export(const QStringList& args,
                   const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(out_);
    process.start(qEnvironmentVariable("TERVIKA_BUILD_DIR") + "/src/cli/tervika-export", args);
    // EXPECT rather than ASSERT, so a run that times out still returns an ExportRun; its exit code
    // is whatever QProcess reports.
    EXPECT_TRUE(process.waitForFinished(60000)) << process.errorString().toStdString();
    ExportRun run;
    run.exitCode = process.exitCode();
    // SkipEmptyParts drops the empty piece after the final newline, so out.size() equals the
    // number of paths printed.
    run.out = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
  }

  // QTemporaryDir removes the directory and everything in it when the fixture is destroyed.
  QTemporaryDir dir_;
  QString out_, first_, second_;
};

// With no options, one path goes to standard output and a Russian save message naming the same
// path goes to standard error. This keeps standard output limited to the path for scripts.
TEST_F(ExportCommandLine, DefaultsWriteTheWorkbookIntoTheCurrentDirectory) {
  const ExportRun run = Export({first_, second_});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  ASSERT_EQ(run.out.size(), 1);
  EXPECT_EQ(run.err, "Книга сохранена в файле\n" + run.out[0] + "\n");
  // Both sides are absolute forms of the out directory, so a relative path printed by the program
  // would not match.
  EXPECT_EQ(QFileInfo(run.out[0]).absolutePath(), QFileInfo(out_).absoluteFilePath());
  EXPECT_TRUE(QFileInfo(run.out[0]).fileName().contains(QRegularExpression("^Tervika-\\d{6}_\\d{6}\\.xlsx$")));

  const XlsxReader book(run.out[0]);
  ASSERT_TRUE(book.IsOpen());
  EXPECT_TRUE(book.Entry("xl/workbook.xml").contains("name=\"График\""));
  // Sheet 2 is the data sheet when there is one chart sheet. Each file takes three columns (date,
  // channel 1, channel 2), so the first file starts at A and the second at D. Row 1 holds the file
  // name and rows 3 to 32 hold the 30 samples.
  const auto cells = book.Cells(2);
  EXPECT_EQ(cells["A1"], "first.txt");
  EXPECT_EQ(cells["D1"], "second.txt");
  EXPECT_EQ(Number(cells["A3"]), Serial("01/12/2026 08:00:00"));
  EXPECT_EQ(Number(cells["D32"]), Serial("01/12/2026 12:50:00"));
  // No row 33: exactly 30 data rows per file.
  EXPECT_FALSE(cells.contains("A33"));
  const QString chart = book.Entry("xl/charts/chart1.xml");
  // Series are named channel/file: two channels times two files gives four series.
  for (const char* name : {"1/first.txt", "2/first.txt", "1/second.txt", "2/second.txt"})
    EXPECT_TRUE(chart.contains(QString("<c:v>%1</c:v>").arg(name))) << name;
  EXPECT_TRUE(chart.contains("Данные (Кан. 2)"));
  // Without --title the chart carries no rich-text title of this form.
  EXPECT_FALSE(chart.contains("<c:title><c:tx><c:rich><a:bodyPr/>"));
}

TEST_F(ExportCommandLine, EachOptionChangesWhatItSays) {
  // value(0) yields an empty path if nothing was printed, so a failed baseline gives an unopened
  // book instead of an out-of-range access. Row 3 values of the first file serve as the raw
  // readings the coefficient cases compare against.
  const auto plain = XlsxReader(Export({first_, second_}).out.value(0)).Cells(2);
  const double firstTemperature = Number(plain["B3"]);
  const double firstHumidity = Number(plain["C3"]);

  struct Case {
    QStringList args;
    std::function<void(const ExportRun&, const XlsxReader&)> check;
  };
  // The directory is created beforehand, because a missing output directory is an error, as a
  // later test shows.
  const QString elsewhere = dir_.filePath("elsewhere");
  QDir().mkpath(elsewhere);
  const std::vector<Case> cases = {
      {{"-o", elsewhere},
       [&](const ExportRun& run, const XlsxReader&) { EXPECT_EQ(QFileInfo(run.out[0]).absolutePath(), elsewhere); }},
      {{"--from", "01.12.2026 09:00:00", "--to", "01.12.2026 10:00:00"},
       [&](const ExportRun&, const XlsxReader& book) {
         // With ten-minute samples, 09:00 to 10:00 gives 7 rows, 3 to 9, and nothing in row 10.
         // Both ends of the range are therefore included.
         const auto cells = book.Cells(2);
         EXPECT_EQ(Number(cells["A3"]), Serial("01/12/2026 09:00:00"));
         EXPECT_EQ(Number(cells["A9"]), Serial("01/12/2026 10:00:00"));
         EXPECT_FALSE(cells.contains("A10"));
       }},
      {{"--title", "Склад №4"},
       [&](const ExportRun&, const XlsxReader& book) {
         EXPECT_TRUE(book.Entry("xl/charts/chart1.xml").contains("<a:t>Склад №4</a:t>"));
       }},
      {{"--axis-name", "Влажность"},
       [&](const ExportRun&, const XlsxReader& book) {
         EXPECT_TRUE(book.Entry("xl/charts/chart1.xml").contains("Влажность (Кан. 2)"));
       }},
      {{"--relative"},
       [&](const ExportRun&, const XlsxReader& book) {
         // The first file's channel-2 column, rows 3 to 32, must peak at exactly 100 under
         // --relative.
         const auto cells = book.Cells(2);
         double largest = 0;
         for (int row = 3; row <= 32; ++row) largest = std::max(largest, Number(cells[QString("C%1").arg(row)]));
         EXPECT_EQ(largest, 100);
       }},
      {{"--pdf"},
       [&](const ExportRun& run, const XlsxReader&) {
         // --pdf adds a second output line: a PDF copy larger than 1000 bytes.
         ASSERT_EQ(run.out.size(), 2);
         EXPECT_TRUE(run.out[1].endsWith(".pdf"));
         EXPECT_TRUE(QFileInfo(run.out[1]).size() > 1000);
       }},
      {{"--journal"},
       [&](const ExportRun& run, const XlsxReader& book) {
         // The journal adds a sheet to the workbook but no file of its own.
         EXPECT_EQ(run.out.size(), 1);
         EXPECT_TRUE(book.Entry("xl/workbook.xml").contains("name=\"Журнал\""));
       }},
      {{"--report"},
       [&](const ExportRun& run, const XlsxReader& book) {
         ASSERT_EQ(run.out.size(), 2);
         // chopped(5) removes ".xlsx", so for "Tervika-x.xlsx" the report must be
         // "Tervika-x-отчёт.pdf".
         EXPECT_EQ(run.out[1], run.out[0].chopped(5) + "-отчёт.pdf");
         EXPECT_TRUE(QFileInfo(run.out[1]).size() > 1000);
         EXPECT_TRUE(run.err.contains("Отчёт сохранён в файле\n" + run.out[1]));
         EXPECT_TRUE(book.Entry("xl/workbook.xml").contains("name=\"Журнал\"")) << "the report brings the journal";
       }},
      {{"--png", QDir::temp().filePath("tervika-cli-chart.png")},
       [&](const ExportRun& run, const XlsxReader&) {
         ASSERT_EQ(run.out.size(), 2);
         const QImage picture(run.out[1]);
         // A4 landscape is 297 by 210 mm. At 150 dpi that is 297/25.4*150 ≈ 1753.9, rounded to
         // 1754, and 210/25.4*150 ≈ 1240.2, rounded to 1240.
         EXPECT_EQ(picture.size(), QSize(1754, 1240)) << "the PDF copy's A4 landscape page at 150 dots per inch";
       }},
      {{"--device", "1:selected=off"},
       [&](const ExportRun&, const XlsxReader& book) { EXPECT_EQ(book.Cells(2)["A1"], "second.txt"); }},
      {{"--device", "1:channel2=off", "--device", "2:channel1=off"},
       [&](const ExportRun&, const XlsxReader& book) {
         // Turning off channel 2 of device 1 empties C, and channel 1 of device 2 empties E, while
         // F stays. A channel that is off leaves its column empty instead of shifting later
         // columns left.
         const auto cells = book.Cells(2);
         EXPECT_FALSE(cells.contains("C3"));
         EXPECT_FALSE(cells.contains("E3"));
         EXPECT_TRUE(cells.contains("F3"));
       }},
      {{"--device", "1:a=2", "--device", "1:b=0.5", "--device", "1:c=-1", "--device", "1:d=100"},
       [&](const ExportRun&, const XlsxReader& book) {
         // a and b act on channel 1 as a·t+b, so t=20 gives 40.5. c and d act on channel 2 as
         // c·h+d, so h=40 gives 60.
         const auto cells = book.Cells(2);
         EXPECT_DOUBLE_EQ(Number(cells["B3"]), 2 * firstTemperature + 0.5);
         EXPECT_DOUBLE_EQ(Number(cells["C3"]), 100 - firstHumidity);
       }},
      {{"--device", "1:smooth=0"},
       [&](const ExportRun&, const XlsxReader& book) { EXPECT_EQ(Number(book.Cells(2)["C32"]), firstHumidity); }},
      {{"--device", "1:name1=Камера", "--device", "2:name2=Влажн. 2"},
       [&](const ExportRun&, const XlsxReader& book) {
         // Names given per channel replace the default channel/file series names.
         const QString chart = book.Entry("xl/charts/chart1.xml");
         EXPECT_TRUE(chart.contains("<c:v>Камера</c:v>"));
         EXPECT_TRUE(chart.contains("<c:v>Влажн. 2</c:v>"));
       }},
      {{"--device", "1:color1=#12AB34", "--device", "1:marker1=4,7,#FF0000,#00FF00"},
       [&](const ExportRun&, const XlsxReader& book) {
         // The colour is written without its '#'. Marker values are read as kind, size and
         // colours; kind 4 with size 7 must come out as an "x" symbol of size 7.
         const QString chart = book.Entry("xl/charts/chart1.xml");
         EXPECT_TRUE(chart.contains("<a:srgbClr val=\"12AB34\"/>"));
         EXPECT_TRUE(chart.contains("<c:symbol val=\"x\"/><c:size val=\"7\"/>"));
         EXPECT_TRUE(chart.contains("FF0000"));
       }},
      {{"--graph", "ch1-min=10", "--graph", "ch1-max=40", "--graph", "ch2-step=25"},
       [&](const ExportRun&, const XlsxReader& book) {
         // Channel-1 limits become the axis max and min, and the channel-2 step becomes its major
         // unit.
         const QString chart = book.Entry("xl/charts/chart1.xml");
         EXPECT_TRUE(chart.contains("<c:max val=\"40\"/><c:min val=\"10\"/>"));
         EXPECT_TRUE(chart.contains("<c:majorUnit val=\"25\"/>"));
       }},
      {{"--graph", "time-step=2h", "--graph", "vertical-grid=on"},
       [&](const ExportRun&, const XlsxReader& book) {
         const QString chart = book.Entry("xl/charts/chart1.xml");
         // Two hours is 2/24 ≈ 0.0833333 of a day, the unit the time axis is measured in. The
         // vertical grid shows as major gridlines on the bottom axis.
         EXPECT_TRUE(chart.contains(QRegularExpression("<c:majorUnit val=\"0\\.08333333")));
         EXPECT_TRUE(chart.contains("<c:axPos val=\"b\"/><c:majorGridlines>"));
       }},
  };
  // Each case makes its own export with both files appended. The copy of args is needed because c
  // is const and << appends.
  for (const Case& c : cases) {
    const ExportRun run = Export(QStringList(c.args) << first_ << second_);
    ASSERT_EQ(run.exitCode, 0) << c.args.join(' ').toStdString() << "\n" << run.err.toStdString();
    ASSERT_FALSE(run.out.isEmpty());
    const XlsxReader book(run.out[0]);
    ASSERT_TRUE(book.IsOpen()) << c.args.join(' ').toStdString();
    SCOPED_TRACE(c.args.join(' ').toStdString());
    c.check(run, book);
    // Removes every file the run reported, including the PNG written outside out_, so cases do not
    // see each other's output.
    for (const QString& file : run.out) QFile::remove(file);
  }
}

TEST_F(ExportCommandLine, LoadingAndExportFaultsGoToStandardError) {
  const QString wrong = dir_.filePath("wrong.txt");
  std::ofstream(wrong.toStdString()) << "not a logger file\r\n";

  // Only one device loads here: the wrong-format file is refused and the repeated file is skipped.
  // Exit code 3 marks a workbook written from fewer files than were given, and D1 is empty.
  ExportRun run = Export({first_, wrong, first_});  // wrong first line refused, duplicate skipped
  EXPECT_EQ(run.exitCode, 3) << "the workbook is written, but not of every file";
  EXPECT_EQ(run.err, "Неверный формат файла - " + wrong + "\nКнига сохранена в файле\n" + run.out.value(0) + "\n");
  EXPECT_FALSE(XlsxReader(run.out.value(0)).Cells(2).contains("D1"));

  // With every device outside the range nothing is selected: exit code 1 and no workbook line.
  run = Export({"--from", "02.12.2026 00:00:00", first_});  // the device lies outside the range
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "Не выбран ни один файл\n");

  run = Export({"-o", dir_.filePath("missing"), first_});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "Директория сохранения - " + dir_.filePath("missing") + "/ - не существует.\n");

  // Two file arguments let index 2 pass the check made before loading, which counts files given.
  // Skipping the duplicate leaves one device, so the check after loading refuses it with exit code
  // 1.
  run = Export({"--device", "2:a=1", first_, first_});  // the duplicate is skipped: one device
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.err.contains("--device 2:a=1: устройства в строке 2 нет, загружено устройств: 1."))
      << run.err.toStdString();

  // Each of these must end with a nonzero code and print no path.
  for (const QStringList& args :
       {QStringList{"--graph", "ch1-min=1", first_}, QStringList{"--device", "1:marker1=12", first_},
        QStringList{"--device", "1:color9=#000000", first_}, QStringList{"--from", "yesterday", first_},
        QStringList{"--pdf"}}) {
    run = Export(args);
    EXPECT_NE(run.exitCode, 0) << args.join(' ').toStdString();
    EXPECT_TRUE(run.out.isEmpty()) << args.join(' ').toStdString();
  }
}

// Values of the right form that the export would refuse are refused before
// anything is read or written, in Russian, naming the option, with the
// usage exit code.
TEST_F(ExportCommandLine, ValuesTheChartDoesNotTakeAreRefusedBeforeAnyWork) {
  // Every case must end with code 2, a message prefixed by the program name, no output lines, and
  // nothing in out_.
  struct Case {
    QStringList args;
    QString message;
  };
  const Case cases[] = {
      {{"--device", "1:marker1=2,99"},
       "--device 1:marker1=2,99: размер маркера 99 недопустим; допустим размер от 2 до 72."},
      {{"--device", "2:marker2=8,1,#FF0000"},
       "--device 2:marker2=8,1,#FF0000: размер маркера 1 недопустим; допустим размер от 2 до 72."},
      {{"--graph", "ch1-min=40", "--graph", "ch1-max=40"},
       "--graph ch1-min, ch1-max: максимальное значение оси (40) должно быть больше минимального (40)."},
      {{"--graph", "ch2-max=-1", "--graph", "ch2-min=5"},
       "--graph ch2-min, ch2-max: максимальное значение оси (-1) должно быть больше минимального (5)."},
      {{"--graph", "ch1-min=1"}, "--graph ch1-min: пределы оси 1 канала задаются вместе, ch1-min и ch1-max."},
      {{"--graph", "ch2-step=-5"}, "--graph ch2-step: цена деления -5 недопустима; нужно число больше 0."},
      {{"--graph", "time-step=0h"}, "Цена деления оси Время: --graph time-step=0h недопустима; нужно число больше 0."},
      {{"--device", "1:a=x"}, "--device 1:a=x: Поле \"Коэффициент a\" устройства номер - 1 заполнено не верно!"},
      {{"--device", "2:smooth=1.5"},
       "--device 2:smooth=1.5: Поле \"Коэффициент сглаживания\" устройства номер - 2 заполнено не верно!"},
      {{"--device", "3:d=1"}, "--device 3:d=1: устройства в строке 3 нет, файлов задано 2."},
      {{"--to", "01.12.2026 24:00:00"},
       "--to: Визуализируемый диапазон задан неверно: конец «01.12.2026 24:00:00» не является датой и временем. "
       "Часы должны быть от 0 до 23, минуты и секунды от 00 до 59."},
      {{"--from", "31.02.2026 10:00:00"},
       "--from: Визуализируемый диапазон задан неверно: начало «31.02.2026 10:00:00» не является датой и временем. "
       "Часы должны быть от 0 до 23, минуты и секунды от 00 до 59."},
  };
  const QString missing = dir_.filePath("not-read.txt");  // never read: the options are refused first
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const ExportRun run = Export(c.args + QStringList{first_, missing});
    EXPECT_EQ(run.exitCode, 2);
    // startsWith, because a usage hint line follows the message, as the next test shows.
    EXPECT_TRUE(run.err.startsWith("tervika-export: " + c.message + "\n")) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    // QDir::isEmpty ignores "." and "..", so any file created in out_ fails this.
    EXPECT_TRUE(QDir(out_).isEmpty()) << "nothing written";
  }
  // The edges the chart takes.
  const ExportRun run = Export({"--device", "1:marker1=2,72", "--device", "1:marker2=0,99", "--graph", "ch1-min=-0.5",
                                "--graph", "ch1-max=-0.25", "--graph", "ch1-step=0", first_});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
}

// Every wrong --device is named in one run, as the window names every wrong
// field, and nothing is read or written.
TEST_F(ExportCommandLine, EveryWrongDeviceOptionIsListedAtOnce) {
  // The valid name1 option is not reported. Errors of form or key come before the out-of-range
  // index 5, even though "--device 5:b=1" precedes "x" among the arguments.
  const ExportRun run = Export({"--device", "1:a=x", "--device", "1:name1=Камера", "--device", "2:colour1=#FF0000",
                                "--device", "5:b=1", "--device", "x", first_, second_});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err,
            "tervika-export: --device 1:a=x: Поле \"Коэффициент a\" устройства номер - 1 заполнено не верно!\n"
            "tervika-export: --device \"2:colour1=#FF0000\": unknown key \"colour1\"\n"
            "tervika-export: --device \"x\" is not of the form N:KEY=VALUE\n"
            "tervika-export: --device 5:b=1: устройства в строке 5 нет, файлов задано 2.\n"
            "Try \"tervika-export --help\" for the options.\n");
  EXPECT_TRUE(QDir(out_).isEmpty());
}

// Files past the workspace's limit are refused in one message that counts
// them, not in a line each.
TEST_F(ExportCommandLine, FilesPastTheWorkspaceLimitAreSummarisedInOneMessage) {
  // 240 copies against a limit of 200. The refusal must name files[200], the 201st file, and count
  // the rest as 240 − 201 = 39.
  const int kWorkspaceLimit = 200;  // devices the table holds
  QStringList files;
  for (int i = 0; i < kWorkspaceLimit + 40; ++i) {
    const QString copy = dir_.filePath(QString("copy%1.txt").arg(i));
    ASSERT_TRUE(QFile::copy(first_, copy));
    files << copy;
  }
  const ExportRun run = Export(QStringList{"--device", "1:channel2=off"} + files);
  const QStringList lines = run.err.split('\n', Qt::SkipEmptyParts);
  const QStringList refused = lines.filter("больше загрузить нельзя");
  ASSERT_EQ(refused.size(), 1) << run.err.toStdString();
  EXPECT_TRUE(refused[0].startsWith("Файл " + files[kWorkspaceLimit] + " не загружен"));
  EXPECT_TRUE(refused[0].endsWith(" Не загружены и следующие за ним файлы: 39.")) << refused[0].toStdString();
}

// More series than one chart holds: the chart goes on on "График 2", the
// PDF copy has a page per chart and each chart has its PNG.
TEST_F(ExportCommandLine, AFleetPastOneChartGetsASecondChartPageAndPicture) {
  // 128 two-channel files give 256 series, more than one chart holds. The second PNG takes the
  // first one's name with "-2" before the extension. pdfinfo must report 2 pages.
  QStringList files;
  for (int i = 0; i < 128; ++i)
    files << Generate(QString("d%1.txt").arg(i), std::uint32_t(i + 1), genlog::DeviceKind::Humidity);
  const QString png = dir_.filePath("chart.png");
  const ExportRun run = Export(QStringList{"--pdf", "--png", png} + files);
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  ASSERT_EQ(run.out.size(), 4) << run.out.join("\n").toStdString();
  EXPECT_TRUE(run.out[1].endsWith(".pdf"));
  EXPECT_EQ(run.out.mid(2), (QStringList{png, dir_.filePath("chart-2.png")}));
  EXPECT_FALSE(QImage(dir_.filePath("chart-2.png")).isNull());
  QProcess info;
  info.start("pdfinfo", {run.out[1]});
  ASSERT_TRUE(info.waitForFinished(60000));
  EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages: +2\n")));
  const QString sheets = XlsxReader(run.out[0]).Entry("xl/workbook.xml");
  EXPECT_TRUE(sheets.contains(QRegularExpression("name=\"График\".*name=\"График 2\".*name=\"Данные\"")))
      << sheets.toStdString();
}

// Hostile input through the command line: a coefficient that makes values
// of 10^60 (the workbook holds them whole), a file name that is not UTF-8,
// a named pipe among the files.
TEST_F(ExportCommandLine, HugeValuesOddNamesAndPipes) {
  // With b=0, B3 is 1e60 times the temperature; a reading of about 20 gives 2e61. That lies
  // between the bounds below only if the cell holds the full number.
  ExportRun run = Export({"--device", "1:a=1e60", "--device", "1:b=0", first_});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QString b3 = XlsxReader(run.out.value(0)).Cells(2).value("B3");  // 1e60 times about 20 °C
  EXPECT_GT(b3.toDouble(), 1e61) << b3.toStdString();
  EXPECT_LT(b3.toDouble(), 1e62) << b3.toStdString();

  // The second file is renamed to raw bytes that are not valid UTF-8, placed after the directory
  // path.
  const QByteArray cp1251Name = QFile::encodeName(dir_.path()) + "/\xC4\xE0\xED\xED\xFB\xE5.txt";
  ASSERT_EQ(std::rename(QFile::encodeName(second_).constData(), cp1251Name.constData()), 0);
  QProcess process;
  process.setWorkingDirectory(out_);
  // QProcess hands arguments over as UTF-8: a shell's printf makes the bytes.
  QString octal;
  // Every byte, including those of the directory path, becomes a three-digit octal escape, so '/'
  // becomes "\057" and printf rebuilds the exact bytes.
  for (const char c : cp1251Name) octal += QString::asprintf("\\%03o", unsigned(static_cast<unsigned char>(c)));
  // $0 is the program and $1 the escape text. The command substitution passes the rebuilt bytes as
  // one argument, and exec makes the program's exit code the shell's.
  process.start("/bin/sh", {"-c", "exec \"$0\" \"$(printf \"$1\")\"",
                            qEnvironmentVariable("TERVIKA_BUILD_DIR") + "/src/cli/tervika-export", octal});
  ASSERT_TRUE(process.waitForFinished(60000));
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();

  // A FIFO with no writer. Unlike the wrong-format file, which still produced a workbook with exit
  // code 3, the pipe ends the run with code 1 and standard error holds only the pipe message.
  const QString pipe = dir_.filePath("pipe.txt");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  run = Export({first_, pipe});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "Файл " + pipe + " не прочитан: это именованный канал, а не файл регистратора\n");
}

// Ctrl+C or kill during an export: the files of the unfinished export
// (the placeholders of the workbook and the PDF copy) are removed, and the
// program still ends by the signal.
TEST_F(ExportCommandLine, AnInterruptedExportLeavesNoFiles) {
  genlog::Options o;
  o.kind = genlog::DeviceKind::Humidity;
  o.startSeconds = genlog::Seconds(2020, 1, 1, 0, 0, 0);
  o.intervalSeconds = 60;
  // 400000 samples one minute apart keep the export busy long enough to be signalled.
  o.count = 400000;  // long enough to be caught at work
  const QString big = dir_.filePath("big.txt");
  {
    std::ofstream file(big.toStdString(), std::ios::binary);
    genlog::Write(o, file);
  }
  // Polls in 1 ms waits until a Tervika-*.xlsx appears in out_ or the process ends, for at most 60
  // seconds. Once the file appears the loop stops before waiting again, so ended stays false. Both
  // signals share out_; it must be empty after the first signal, so the second run starts clean.
  for (int signal : {SIGTERM, SIGINT}) {
    QProcess process;
    process.setWorkingDirectory(out_);
    process.start(qEnvironmentVariable("TERVIKA_BUILD_DIR") + "/src/cli/tervika-export", {"--pdf", "--stats", big});
    ASSERT_TRUE(process.waitForStarted());
    QDir out(out_);
    QElapsedTimer waited;
    waited.start();
    bool ended = false;
    while (out.entryList({"Tervika-*.xlsx"}, QDir::Files).isEmpty() && !(ended = process.waitForFinished(1)) &&
           waited.elapsed() < 60000) {
    }
    ASSERT_FALSE(ended) << "the export ended before it could be interrupted: "
                        << process.readAllStandardError().toStdString();
    ::kill(pid_t(process.processId()), signal);
    ASSERT_TRUE(process.waitForFinished(60000));
    // QProcess reports an end by signal as CrashExit. The listing includes hidden files, so
    // leftover placeholders with a leading dot also fail the check.
    EXPECT_EQ(process.exitStatus(), QProcess::CrashExit) << "ended by the signal " << signal;
    EXPECT_EQ(out.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList()) << "signal " << signal;
  }
}

TEST_F(ExportCommandLine, AWorkbookThatCannotBeOpenedIsStillSavedAndSaysWhy) {
  // Qt's offscreen platform opens no document.
  const ExportRun run = Export({"--open", "--pdf", first_});
  // The open failure gives exit code 1, yet both files are saved and listed. The reason follows
  // the save messages after a blank line.
  EXPECT_EQ(run.exitCode, 1);
  ASSERT_EQ(run.out.size(), 2);
  EXPECT_TRUE(QFileInfo(run.out[0]).isFile());
  EXPECT_EQ(run.err,
            "Книга сохранена в файле\n" + run.out[0] + "\nКопия графика в формате PDF сохранена в файле\n" +
                run.out[1] +
                "\n\nОткрыть книгу не удалось: на рабочем столе нет программы, которая открывает файлы .xlsx.\n");
}

TEST_F(ExportCommandLine, LibreOfficeReadsTheDataSheetBack) {
  const ExportRun run = Export({"--device", "2:channel2=off", first_, second_});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QString csvDirectory = dir_.filePath("csv");
  QProcess office;
  // A profile directory inside the temporary directory keeps soffice away from any user profile.
  office.start("soffice",
               {"--headless", "--norestore", "-env:UserInstallation=file://" + dir_.filePath("profile"), "--convert-to",
                "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,2", "--outdir",
                csvDirectory, run.out[0]});
  ASSERT_TRUE(office.waitForStarted(30000)) << "LibreOffice (soffice) is needed: apt-get install libreoffice-calc";
  ASSERT_TRUE(office.waitForFinished(180000));
  const QStringList written = QDir(csvDirectory).entryList({"*.csv"});
  ASSERT_EQ(written.size(), 1) << office.readAllStandardError().toStdString();
  QFile csv(QDir(csvDirectory).filePath(written[0]));
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  const QStringList rows = QString::fromUtf8(csv.readAll()).split('\n', Qt::SkipEmptyParts);
  // Two header rows plus 30 samples. The F column is empty because channel 2 of device 2 is off.
  ASSERT_EQ(rows.size(), 32);
  EXPECT_EQ(rows[0].trimmed(), "first.txt,,,second.txt,,");
  EXPECT_EQ(rows[1].trimmed(), "Дата,Канал-1,Канал-2,Дата,Канал-1,Канал-2");
  const auto cells = XlsxReader(run.out[0]).Cells(2);
  const QStringList third = rows[2].trimmed().split(',');
  ASSERT_EQ(third.size(), 6);
  // The date column comes back as date text containing the year, not as the stored number.
  EXPECT_TRUE(third[0].contains("2026")) << third[0].toStdString();
  EXPECT_EQ(third[1].toDouble(), Number(cells["B3"]));
  EXPECT_EQ(third[2].toDouble(), Number(cells["C3"]));
  EXPECT_EQ(third[4].toDouble(), Number(cells["E3"]));
  EXPECT_EQ(third[5], "");
}

// The help text must name the long options and the keys accepted by --device and --graph.
TEST_F(ExportCommandLine, HelpListsEveryOption) {
  const ExportRun run = Export({"--help"});
  EXPECT_EQ(run.exitCode, 0);
  const QString help = run.out.join('\n');
  for (const char* option : {"--output-dir", "--from", "--to", "--title", "--axis-name", "--relative", "--pdf",
                             "--open", "--journal", "--report", "--device", "--graph", "--scan", "name1", "smooth",
                             "marker2", "ch2-max", "time-step", "vertical-grid"})
    EXPECT_TRUE(help.contains(option)) << option;
}

}  // namespace

TEST_F(ExportCommandLine, WhenTheSystemStartsNoThreadsTheExportRunsOnItsOwn) {
  const QString refusal = qEnvironmentVariable("TERVIKA_THREAD_REFUSAL");
  // Runs only when TERVIKA_THREAD_REFUSAL names a library. LD_PRELOAD loads it into the export,
  // which must still finish with exit code 0, a journal sheet and a data sheet.
  if (refusal.isEmpty()) GTEST_SKIP() << "the thread refusal library is not built with the sanitizers";
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("LD_PRELOAD", refusal);
  const ExportRun run = Export({"--stats", "--journal", first_, second_}, environment);
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  ASSERT_EQ(run.out.size(), 1);
  const XlsxReader book(run.out[0]);
  ASSERT_TRUE(book.IsOpen());
  EXPECT_TRUE(book.Entry("xl/workbook.xml").contains("name=\"Журнал\""));
  EXPECT_FALSE(book.Cells(2).isEmpty()) << "the data sheet";
}
