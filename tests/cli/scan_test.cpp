// tervika-export --scan, run as a program on generated files.
#include "genlog/genlog.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Outcome of one run of the program: its exit code, its standard output split into lines, and all
// of its standard error kept as one text.
struct ScanRun {
  int exitCode;
  QStringList out;  // lines of standard output
  QString err;
};

// Runs the program built under TERVIKA_BUILD_DIR with the given arguments and waits up to 30
// seconds. A timeout only fails an expectation, so the test still goes on to read whatever output
// there is.
ScanRun Scan(const QStringList& args) {
  QProcess process;
  process.start(qEnvironmentVariable("TERVIKA_BUILD_DIR") + "/src/cli/tervika-export", args);
  EXPECT_TRUE(process.waitForFinished(30000)) << process.errorString().toStdString();
  QString out = QString::fromUtf8(process.readAllStandardOutput());
  QStringList lines = out.split('\n');
  // A trailing newline leaves an empty last item after the split, and dropping it makes the count
  // equal the printed lines: "a\nb\n" gives two lines, not three.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return {process.exitCode(), lines, QString::fromUtf8(process.readAllStandardError())};
}

// Fixture whose temporary folder holds every file a test writes; the folder and its files are
// removed with the fixture.
class ScanCommand : public ::testing::Test {
protected:
  // Writes a generated logger file of 30 readings from 1 December 2026 08:00. The change callback
  // runs after these defaults, so it can override any of them. Returns the file's full path.
  QString Generate(const QString& name, void (*change)(genlog::Options&)) {
    genlog::Options o;
    o.startSeconds = genlog::Seconds(2026, 12, 1, 8, 0, 0);
    o.count = 30;
    change(o);
    QString path = dir_.filePath(name);
    // Binary mode writes the generator's bytes and line endings unchanged.
    std::ofstream out(path.toStdString(), std::ios::binary);
    genlog::Write(o, out);
    return path;
  }
  // Writes hand-made text converted from UTF-8 to Windows-1251, for inputs such as a header with
  // no readings or a malformed date.
  QString WriteText(const QString& name, const std::string& utf8) {
    QString path = dir_.filePath(name);
    std::ofstream(path.toStdString(), std::ios::binary) << genlog::ToWindows1251(utf8);
    return path;
  }
  QTemporaryDir dir_;
};

TEST_F(ScanCommand, OneLinePerFileWithKeysInOrder) {
  // Every generated file has the logger's limits; excursion counts depend on the data.
  const QString temperatureLimits =
      R"("upperTemperatureLimit":22,"lowerTemperatureLimit":15,"temperatureExcursions":\d+,)";
  // A file with no data channel reports null for all three data-limit keys.
  const QString noDataLimits = R"("upperDataLimit":null,"lowerDataLimit":null,"dataExcursions":null})";
  struct Case {
    QString file;
    QString json;
    QString limits;
  };
  // Each case holds the file path, the exact JSON after the file key up to the limits, and a
  // regular expression for the limits tail, since excursion counts depend on the generated values.
  std::vector<Case> cases = {
      {Generate("humidity.txt", [](genlog::Options&) {}),
       R"("isLoggerFile":true,"label":"Склад 3, стеллаж 2","channel1Present":"OK","channel2Present":"OK",)"
       R"("oneChannel":false,"firstTimeText":"01/12/2026 08:00:00","lastTimeText":"01/12/2026 12:50:00",)"
       R"("earliest":"01.12.2026 08:00:00","latest":"01.12.2026 12:50:00","tag2":"",)"
       R"("channel2Caption":"Канал данных Влажность: разрешение 0.04","dataKind":"humidity",)",
       temperatureLimits + R"("upperDataLimit":70,"lowerDataLimit":40,"dataExcursions":\d+})"},
      {Generate("event.txt", [](genlog::Options& o) { o.kind = genlog::DeviceKind::Event; }),
       R"("isLoggerFile":true,"label":"Склад 3, стеллаж 2","channel1Present":"OK","channel2Present":"OK",)"
       R"("oneChannel":false,"firstTimeText":"01/12/2026 08:00:00","lastTimeText":"01/12/2026 12:50:00",)"
       R"("earliest":"01.12.2026 08:00:00","latest":"01.12.2026 12:50:00","tag2":"(Нет",)"
       R"("channel2Caption":"Канал данных (Есть/Нет): вход событий","dataKind":"event",)",
       temperatureLimits + R"("upperDataLimit":1,"lowerDataLimit":0,"dataExcursions":\d+})"},
      {Generate("temperature.txt", [](genlog::Options& o) { o.kind = genlog::DeviceKind::Temperature; }),
       R"("isLoggerFile":true,"label":"Склад 3, стеллаж 2","channel1Present":"OK","channel2Present":"OK",)"
       R"("oneChannel":false,"firstTimeText":"01/12/2026 08:00:00","lastTimeText":"01/12/2026 12:50:00",)"
       R"("earliest":"01.12.2026 08:00:00","latest":"01.12.2026 12:50:00","tag2":"°",)"
       R"("channel2Caption":"Канал данных (°C): выносной датчик, разрешение 0.0625","dataKind":"temperature",)",
       temperatureLimits + R"("upperDataLimit":\d+(\.\d+)?,"lowerDataLimit":-?\d+(\.\d+)?,"dataExcursions":\d+})"},
      {Generate("one-channel.txt",
                [](genlog::Options& o) {
                  // One channel at a 60-second interval: 30 readings run from 08:00 to 08:29, as
                  // the expected lastTimeText shows.
                  o.kind = genlog::DeviceKind::OneChannel;
                  o.intervalSeconds = 60;
                  // Quotes and a backslash in the label check that the JSON line escapes them.
                  o.label = "Метка \"А\" \\ 1";
                }),
       R"("isLoggerFile":true,"label":"Метка \"А\" \\ 1","channel1Present":"OK","channel2Present":"NO",)"
       R"("oneChannel":true,"firstTimeText":"01/12/2026 08:00:00","lastTimeText":"01/12/2026 08:29:00",)"
       R"("earliest":"01.12.2026 08:00:00","latest":"01.12.2026 08:29:00","tag2":"false",)"
       R"("channel2Caption":"NO","dataKind":"none",)",
       temperatureLimits + noDataLimits},
      {WriteText("header-only.txt", "Описание\r\nЯрлык:\r\nМетка без данных\r\nКанал данных ()\r\n"),
       R"("isLoggerFile":false,"label":"Метка без данных","channel1Present":"OK","channel2Present":"OK",)"
       R"("oneChannel":false,"firstTimeText":"null","lastTimeText":"","earliest":null,"latest":null,"tag2":"",)"
       R"("channel2Caption":"NO","dataKind":"none",)",
       R"("upperTemperatureLimit":null,"lowerTemperatureLimit":null,"temperatureExcursions":null,)" + noDataLimits},
  };
  // All files go to one run, so the test also checks that output lines follow the order of the
  // arguments.
  QStringList files;
  for (const auto& c : cases) files << c.file;
  ScanRun run = Scan(QStringList{"--scan"} << files);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, QString());
  // ASSERT rather than EXPECT, because the loop below indexes run.out by case.
  ASSERT_EQ(run.out.size(), qsizetype(cases.size()));
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const QString& line = run.out[qsizetype(i)];
    // The fixed part of each line is compared as plain text, so its quotes and backslashes need no
    // regex escaping; only the remainder is matched as a pattern.
    const QString head = "{\"file\":\"" + cases[i].file + "\"," + cases[i].json;
    EXPECT_EQ(line.left(head.size()), head);
    // Anchored at both ends, so the limits must close the line exactly with nothing after the
    // closing brace.
    EXPECT_TRUE(QRegularExpression("^" + cases[i].limits + "$").match(line.mid(head.size())).hasMatch())
        << line.mid(head.size()).toStdString();
  }
}

// One missing file, one good file and one with an impossible date: the good one must still be
// printed, and the run exits with 1.
TEST_F(ScanCommand, FailingFilesGoToStandardErrorAndTheRestIsPrinted) {
  QString good = Generate("good.txt", [](genlog::Options&) {});
  QString missing = dir_.filePath("missing.txt");
  QString badDate = WriteText("bad.txt",
                              "Устройство - 41\r\nЗначения измеренных величин:\r\n"
                              " 01/12/2026 08:00:00 - 21.5 °C  45.0 %\r\n"
                              " 32/13/2018 10:10:00 - 21.5 °C  45.0 %\r\n");
  // The missing file comes first, so the good file after it shows that one failure does not stop
  // the rest.
  ScanRun run = Scan({"--scan", missing, good, badDate});
  EXPECT_EQ(run.exitCode, 1);
  ASSERT_EQ(run.out.size(), 1);
  EXPECT_TRUE(run.out[0].startsWith("{\"file\":\"" + good + "\",\"isLoggerFile\":true,")) << run.out[0].toStdString();
  // One error per line; skipping empty parts drops the item left by the trailing newline.
  QStringList errors = run.err.split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(errors.size(), 2) << run.err.toStdString();
  // Only the start is fixed; the text after the colon is not checked.
  EXPECT_TRUE(errors[0].startsWith("Не удаётся открыть файл " + missing + ": ")) << errors[0].toStdString();
  EXPECT_EQ(errors[1], "Файл " + badDate + ", строка 4: \"32/13/2018 10:10:00\" не является датой и временем");
}

// Nothing given: the whole usage. A wrong command line: what is wrong and
// where the options are explained, not the whole usage again.
TEST_F(ScanCommand, UsageErrors) {
  struct Case {
    QStringList args;
    QString err;
  };
  // Every command-line error ends with this hint instead of the full usage.
  const QString pointer = "Try \"tervika-export --help\" for the options.\n";
  const Case cases[] = {
      {{"--scan"}, "tervika-export: --scan needs at least one file\n" + pointer},
      {{"--frobnicate", "x"}, "tervika-export: unknown option --frobnicate\n" + pointer},
      {{"--title"}, "tervika-export: --title needs a value\n" + pointer},
  };
  // Each wrong command line must exit with 2, print nothing on standard output, and match its
  // standard error exactly.
  for (const Case& c : cases) {
    ScanRun run = Scan(c.args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, c.err);
    EXPECT_TRUE(run.out.isEmpty());
  }
  // No arguments at all: the full usage goes to standard error, still with exit code 2.
  ScanRun run = Scan({});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.err.contains("Usage: tervika-export --scan FILE...")) << run.err.toStdString();
  // --help wins over the other options, even an unknown one after it: usage goes to standard
  // output and the exit code is 0.
  run = Scan({"--pdf", "--help", "--frobnicate"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.out.join('\n').contains("Usage: tervika-export --scan FILE...")) << run.err.toStdString();
}

}  // namespace
