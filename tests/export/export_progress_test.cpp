// The stages an export names while it runs, and a stop asked at any of them:
// the export ends there and none of its files is left.
#include "export_fixture.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace export_;

namespace {

const QStringList kLines = {" 01/02/2018 00:00:00 - 20.5 °C  40.0 %", " 01/02/2018 01:00:00 - 21.0 °C  50.0 %",
                            " 02/02/2018 02:00:00 - 22.5 °C  80.0 %", " 02/02/2018 03:00:00 - 23.0 °C  60.0 %"};

// Two devices exported with every file and sheet there is, into a folder
// apart from the logger files that already holds a file of the user's.
struct EverythingExport {
  ExportFixture f;
  QString output = f.dir.filePath("out");
  EverythingExport() {
    f.AddDevice("a.txt", TwoChannelHumidityFile(kLines));
    f.AddDevice("b.txt", TwoChannelHumidityFile(kLines));
    QDir().mkpath(output);
    QFile mine(output + "/Tervika-030218_040506.xlsx.txt");
    mine.open(QIODevice::WriteOnly);
    f.request.saveDirectory = output + "/";
    f.request.statistics = f.request.limitLines = f.request.journal = f.request.report = true;
    f.request.pdfCopy = true;
    f.request.pictureFile = output + "/chart.png";
  }
  QStringList OutputFiles() const {
    return QDir(output).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  }
};

// The positions shown in each stage, by the stage's name.
QList<std::pair<QString, QList<int>>> Stages(const QStringList& events) {
  QList<std::pair<QString, QList<int>>> stages;
  for (const QString& event : events) {
    if (event.startsWith("stage "))
      stages.append({event.mid(6), {}});
    else if (!stages.isEmpty() && !event.startsWith("show") && event != "hide")
      stages.last().second << event.toInt();
  }
  return stages;
}

TEST(ExportProgress, NamesEachStageInOrderAndMovesWithinIt) {
  EverythingExport e;
  const ExportOutcome outcome = e.f.Export();
  ASSERT_TRUE(outcome.completed) << e.f.prompts.messages.join("\n").toStdString();

  const auto stages = Stages(e.f.progress.events);
  QStringList names;
  for (const auto& stage : stages) names << stage.first;
  EXPECT_EQ(names, (QStringList{"Данные", "Статистика", "Диаграмма", "Журнал", "Сжатие книги", "Отчёт", "Сохранение"}));
  for (const auto& [name, positions] : stages)
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end())) << name.toStdString() << " moves forward";
  // Each device row, each of the chart's series and its two pictures, the compressed workbook.
  EXPECT_EQ(stages[0].second, (QList<int>{1, 2}));
  EXPECT_TRUE(e.f.progress.events.contains("show 0..6")) << "four series, the PNG and the PDF copy";
  EXPECT_EQ(stages[2].second, (QList<int>{1, 2, 3, 4, 5, 6}));
  ASSERT_FALSE(stages[4].second.isEmpty());
  EXPECT_GT(stages[4].second.last(), 500) << "of 1000: the sheets are most of the workbook";
  EXPECT_EQ(e.f.progress.events.last(), "hide");
}

TEST(ExportProgress, AStopLeavesTheOutputFolderAsItWas) {
  // Where the stop is asked: as a stage starts, or within the compression.
  const QStringList stopPoints = {
      "stage Данные",       "1",           "stage Статистика", "stage Диаграмма", "stage Журнал",
      "stage Сжатие книги", "compressing", "stage Отчёт"};
  for (const QString& stopPoint : stopPoints) {
    EverythingExport e;
    const QStringList before = e.OutputFiles();
    bool compressing = false;
    e.f.progress.onEvent = [&](const QString& event) {
      if (event == "stage Сжатие книги") compressing = true;
      if (event == stopPoint || (stopPoint == "compressing" && compressing && event.toInt() > 0))
        e.f.progress.stop = true;
    };
    const ExportOutcome outcome = e.f.Export();
    EXPECT_TRUE(e.f.progress.stop) << stopPoint.toStdString() << ": the stop was asked";
    EXPECT_TRUE(outcome.stopped) << stopPoint.toStdString();
    EXPECT_FALSE(outcome.completed) << stopPoint.toStdString();
    EXPECT_EQ(e.OutputFiles(), before) << stopPoint.toStdString() << ": no workbook, copy, picture or report";
    EXPECT_EQ(e.f.prompts.messages, QStringList{StoppedExportMessage()}) << stopPoint.toStdString();
    EXPECT_TRUE(e.f.viewer->opened.isEmpty()) << stopPoint.toStdString();
    EXPECT_FALSE(e.f.progress.events.contains("stage Сохранение")) << stopPoint.toStdString();
    EXPECT_EQ(e.f.progress.events.last(), "hide") << stopPoint.toStdString();
  }
}

}  // namespace
