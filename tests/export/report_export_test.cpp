// The daily journal sheet and the printed report of an export: the same
// figures as the statistics sheet, days cut by the range, the report's pages.
#include "export_fixture.h"
#include "report/figure_text.h"
#include "statistics/statistics_columns.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace workbook;
using namespace export_;
using namespace statistics;
using namespace report;

namespace {

// Temperature limits 15..22, humidity limits 40..70, a sample every three
// hours from 01.02.2018 18:00 to 03.02.2018 09:00. The range used below
// runs from 01.02 21:00 to 03.02 06:00: a day with one sample (23 °C,
// above until midnight), 02.02 crossing the upper limit twice (03:00 and
// 12:00, three hours each) and the lower once (18:00), 03.02 above from
// 03:00 to the end of the range.
QStringList DaysFile() {
  // The file declares limits of 22 and 15 °C and 5 exits. The exit count written here is what the
  // statistics report, whatever the samples show.
  QStringList lines = {"Устройство - 23 (DS1923)",
                       "Ярлык:",
                       "Холодильник 1",
                       "Данные сохранены 03.02.2018 12:00",
                       "Канал температуры (°C): разрешение 0.0625",
                       "Верхний температурный предел: 22.0 °C",
                       "Нижний  температурный предел: 15.0 °C",
                       "Выходы за температурные пределы: 5",
                       "Канал данных (): разрешение 0.04",
                       "Верхний предел канала данных: 70.0 %",
                       "Нижний предел канала данных: 40.0 %",
                       "",
                       "Значения измеренных величин:"};
  // Samples are three hours apart with every humidity at 50.0 %, so only channel 1 tests the
  // limits.
  const struct {
    const char* time;
    int celsius;
  } samples[] = {{"01/02/2018 18:00:00", 20}, {"01/02/2018 21:00:00", 23}, {"02/02/2018 00:00:00", 21},
                 {"02/02/2018 03:00:00", 24}, {"02/02/2018 06:00:00", 20}, {"02/02/2018 09:00:00", 19},
                 {"02/02/2018 12:00:00", 25}, {"02/02/2018 15:00:00", 18}, {"02/02/2018 18:00:00", 14},
                 {"02/02/2018 21:00:00", 17}, {"03/02/2018 00:00:00", 16}, {"03/02/2018 03:00:00", 23},
                 {"03/02/2018 06:00:00", 20}, {"03/02/2018 09:00:00", 30}};
  for (const auto& s : samples) lines << QString(" %1 - %2.0 °C  50.0 %").arg(s.time).arg(s.celsius);
  return lines;
}

// Date cells hold days, so an hour is 1/24.
constexpr double kHour = 1.0 / 24;

// Only standard output is returned, after waiting up to 60 seconds for the program.
QString RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

struct DaysExport : ExportFixture {
  DaysExport() {
    AddDevice("days.txt", DaysFile());
    workspace.devices.back().label = "Холодильник 1";
    // The range cuts the first day to the 21:00 sample and the last day at 06:00.
    request.range = {"01.02.2018", "21", "00", "00", "03.02.2018", "6", "00", "00"};
    request.title = "Холодильники аптеки";
  }
};

}  // namespace

TEST(ReportExport, JournalSheetHasTheDaysInRangeAndAgreesWithTheStatistics) {
  DaysExport f;
  f.request.statistics = f.request.limitLines = f.request.journal = true;
  ASSERT_TRUE(f.Build().completed) << f.prompts.messages.join("\n").toStdString();

  Worksheet& journal = f.Book().Sheets(4);
  EXPECT_EQ(f.Book().Sheets(3).Name(), "Статистика");
  EXPECT_EQ(journal.Name(), "Журнал");
  // The three frozen rows hold the file name, the curve names and the column headers; days start
  // on row 4.
  EXPECT_EQ(journal.FrozenRows(), 3);
  EXPECT_EQ(journal.Cells(1, 1).Value2().toString(), "days.txt");
  EXPECT_EQ(journal.Cells(2, 2).Value2().toString(), "1/days.txt");
  EXPECT_EQ(journal.Cells(3, 1).Value2().toString(), "Дата");
  EXPECT_EQ(journal.Cells(4, 1).NumberFormat(), "dd\\.mm\\.yyyy");
  auto at = [&](int row, int column) { return journal.Cells(row, column).Value2().toDouble(); };

  // Columns of channel 1: samples, minimum, its time, maximum, its time,
  // mean, time above, time below.
  const double first = f.Serial("01/02/2018 00:00:00");
  // For 02.02 the eight samples sum to 158, giving a mean of 19.75. The values 24 at 03:00 and 25
  // at 12:00 are above 22 for three hours each, giving 6 h above. The value 14 at 18:00 is below
  // 15, giving 3 h below.
  const struct {
    double day, samples, minimum, minimumAt, maximum, maximumAt, mean, above, below;
  } days[] = {
      {first, 1, 23, 21 * kHour, 23, 21 * kHour, 23, 3 * kHour, 0},
      {first + 1, 8, 14, 18 * kHour, 25, 12 * kHour, 158.0 / 8, 6 * kHour, 3 * kHour},
      {first + 2, 3, 16, 0, 23, 3 * kHour, 59.0 / 3, 3 * kHour, 0},  // the range ends at 06:00
  };
  for (int d = 0; d < 3; ++d) {
    const int row = 4 + d;
    SCOPED_TRACE(row);
    EXPECT_EQ(at(row, 1), days[d].day);
    EXPECT_EQ(at(row, 2), days[d].samples);
    EXPECT_EQ(at(row, 3), days[d].minimum);
    EXPECT_NEAR(at(row, 4), days[d].minimumAt, 1e-9);
    EXPECT_EQ(at(row, 5), days[d].maximum);
    EXPECT_NEAR(at(row, 6), days[d].maximumAt, 1e-9);
    EXPECT_NEAR(at(row, 7), days[d].mean, 1e-12);
    EXPECT_NEAR(at(row, 8), days[d].above, 1e-9);
    EXPECT_NEAR(at(row, 9), days[d].below, 1e-9);
  }
  EXPECT_FALSE(journal.Cells(7, 2).Value2().isValid()) << "no fourth day: 03.02 09:00 is outside the range";
  // Column 10 is where channel 2's block begins, directly after channel 1's nine columns.
  EXPECT_EQ(journal.Cells(3, 10).Value2().toString(), "Отсчётов") << "channel 2 follows";
  EXPECT_EQ(at(5, 10), 8);

  // The statistics sheet's row of channel 1 is the sum of the days.
  Worksheet& statistics = f.Book().Sheets(3);
  // Searches the header row for the given title and returns channel 1's figure from row 2.
  auto figure = [&](const char* header) {
    for (int column = 1; column <= 40; ++column)
      if (statistics.Cells(1, column).Value2().toString() == QString::fromUtf8(header))
        return statistics.Cells(2, column).Value2().toDouble();
    ADD_FAILURE() << header;
    return 0.0;
  };
  EXPECT_EQ(figure("Отсчётов"), at(4, 2) + at(5, 2) + at(6, 2));
  EXPECT_EQ(figure("Минимум"), 14);
  EXPECT_EQ(figure("Максимум"), 25);
  // Weighting each day's mean by its samples gives (23 + 158 + 59) / 12 = 20.
  EXPECT_NEAR(figure("Среднее"), (at(4, 7) * at(4, 2) + at(5, 7) * at(5, 2) + at(6, 7) * at(6, 2)) / 12, 1e-12);
  EXPECT_NEAR(figure("Время выше верхнего предела"), at(4, 8) + at(5, 8) + at(6, 8), 1e-12);
  EXPECT_NEAR(figure("Время ниже нижнего предела"), at(4, 9) + at(5, 9) + at(6, 9), 1e-12);
  // Five comes from the file header, not from counting crossings in the samples.
  EXPECT_EQ(figure("Выходов за пределы"), 5);
  EXPECT_NEAR(figure("Интервал"), 3 * kHour, 1e-9);
}

TEST(ReportExport, JournalAloneTakesTheThirdSheet) {
  DaysExport f;
  f.request.journal = true;
  ASSERT_TRUE(f.Build().completed);
  // Without statistics the journal takes the third sheet instead of the fourth.
  EXPECT_EQ(f.Book().SheetsCount(), 3);
  EXPECT_EQ(f.Book().Sheets(3).Name(), "Журнал");
}

TEST(ReportExport, ReportHasTheChartTheStatisticsSheetsTextsTheJournalAndTheLinesToSign) {
  DaysExport f;
  f.request.statistics = f.request.limitLines = f.request.report = true;
  const ExportOutcome outcome = f.Build();
  ASSERT_TRUE(outcome.completed);
  EXPECT_TRUE(f.prompts.messages.isEmpty()) << f.prompts.messages.join("\n").toStdString();
  const QString report = outcome.files.reportPath;
  // The report is named from the workbook's base name with "-отчёт.pdf" appended.
  EXPECT_EQ(QFileInfo(report).fileName(), "Tervika-030218_040506-отчёт.pdf");
  // Asking for the report adds the journal sheet even though journal is left false.
  EXPECT_EQ(f.Book().Sheets(4).Name(), "Журнал") << "the report brings the journal sheet";

  const QString info = RunTool("pdfinfo", {"-f", "1", "-l", "3", report});
  // Page 1 is landscape A4 and page 2 portrait, in points; 841 or 842 covers rounding of the page
  // width.
  EXPECT_TRUE(info.contains(QRegularExpression("Page +1 size: +84[12](\\.\\d+)? x 595(\\.\\d+)? pts")))
      << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression("Page +2 size: +595(\\.\\d+)? x 84[12](\\.\\d+)? pts")))
      << info.toStdString();
  const int pages = QRegularExpression("Pages: +(\\d+)").match(info).captured(1).toInt();
  ASSERT_GE(pages, 2);

  // Every page carries the title, the export time from request.started and its page number out of
  // the total.
  for (int page = 1; page <= pages; ++page) {
    const QString text = RunTool("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), report, "-"});
    EXPECT_TRUE(text.contains("Холодильники аптеки")) << page;
    EXPECT_TRUE(text.contains("Экспорт: 03.02.2018 04:05:06")) << page;
    EXPECT_TRUE(text.contains(QString("Страница %1 из %2").arg(page).arg(pages))) << page;
  }
  const QString last = RunTool("pdftotext", {"-f", QString::number(pages), "-l", QString::number(pages), report, "-"});
  for (const char* line : {"Проверил:", "Должность:", "Подпись:", "Дата:"}) EXPECT_TRUE(last.contains(line)) << line;

  // Every figure of the statistics sheet, as the sheet shows it.
  const QString text = RunTool("pdftotext", {report, "-"});
  Worksheet& statistics = f.Book().Sheets(3);
  // Rows 2 and 3 are the two channels. Each figure is formatted as the sheet shows it, with a
  // comma as decimal separator.
  for (int row = 2; row <= 3; ++row)
    for (int column = 1; column <= int(StatisticsColumns().size()); ++column) {
      const QString header = statistics.Cells(1, column).Value2().toString();
      if (header == "Канал") continue;  // the curve name says it
      const QString shown = FigureText(statistics.Cells(row, column).NumberFormat(),
                                       statistics.Cells(row, column).Value2(), QLatin1Char(','));
      // Times of the extremes stand as the date over the time of day.
      for (const QString& part : header.startsWith("Время м") ? shown.split(' ') : QStringList{shown})
        EXPECT_TRUE(text.contains(part)) << header.toStdString() << " " << part.toStdString();
    }
  // The journal section shows the day's mean as 19,75 and time values in the forms 6:00 and
  // 12:00:00.
  for (const char* journal :
       {"Журнал: days.txt — Холодильник 1, 1/days.txt", "02.02.2018", "19,75", "6:00", "12:00:00"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(journal))) << journal;

  // pdffonts lists the fonts the PDF uses.
  EXPECT_TRUE(RunTool("pdffonts", {report}).contains("Tahoma")) << "the window's font, embedded";
}

// A file in the way of the report's name is never replaced: the export takes
// the next free name for all its files.
TEST(ReportExport, ReportNeverReplacesAFileOfItsName) {
  DaysExport f;
  f.request.report = true;
  const QString taken = f.dir.path() + "/Tervika-030218_040506-отчёт.pdf";
  QFile other(taken);
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  other.write("someone else's report");
  other.close();

  const ExportOutcome outcome = f.Build();
  ASSERT_TRUE(outcome.completed) << f.prompts.messages.join("\n").toStdString();
  // A name taken by the report alone moves every output file to the next suffix, so the workbook
  // becomes -2 as well.
  EXPECT_EQ(QFileInfo(outcome.files.workbookPath).fileName(), "Tervika-030218_040506-2.xlsx");
  EXPECT_EQ(QFileInfo(outcome.files.reportPath).fileName(), "Tervika-030218_040506-2-отчёт.pdf");
  ASSERT_TRUE(other.open(QIODevice::ReadOnly));
  EXPECT_EQ(other.readAll(), "someone else's report");
  // No workbook is left under the skipped base name.
  EXPECT_FALSE(QFileInfo::exists(f.dir.path() + "/Tervika-030218_040506.xlsx"))
      << "no claim is left on the skipped name";
}
