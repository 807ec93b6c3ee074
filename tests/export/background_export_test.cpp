// An export on a thread of its own: its progress and its end reach the
// thread that started it, in order, and an export dropped before its end
// stops and leaves nothing.
#include "export/background_export.h"
#include "export_fixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QObject>
#include <QThread>
#include <gtest/gtest.h>

using namespace export_;

namespace {

const QStringList kLines = {" 01/02/2018 00:00:00 - 20.5 °C  40.0 %", " 01/02/2018 01:00:00 - 21.0 °C  50.0 %",
                            " 02/02/2018 02:00:00 - 22.5 °C  80.0 %"};

// Runs the thread's events until `done` or a generous minute has passed.
bool RunEventsUntil(const std::function<bool()>& done) {
  QDeadlineTimer deadline(60000);
  while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

TEST(BackgroundExport, TheStartingThreadHearsEveryStageInOrderThenTheEnd) {
  ExportFixture f;
  f.AddDevice("a.txt", TwoChannelHumidityFile(kLines));
  f.AddDevice("b.txt", TwoChannelHumidityFile(kLines));
  f.request.statistics = f.request.journal = f.request.report = f.request.pdfCopy = true;
  QObject receiver;
  QStringList stages;
  bool elsewhere = false;  // a call that came on another thread
  std::optional<ExportOutcome> ended;
  QList<KeptMessage> messages;
  BackgroundExport running(
      f.workspace, f.request, f.environment, &receiver,
      [&](const ExportProgressState& state) {
        elsewhere |= QThread::currentThread() != receiver.thread();
        if (stages.isEmpty() || stages.last() != StageName(state.stage)) stages << StageName(state.stage);
      },
      [&](const ExportOutcome& outcome, const QList<KeptMessage>& kept) {
        elsewhere |= QThread::currentThread() != receiver.thread();
        ended = outcome;
        messages = kept;
      });
  ASSERT_TRUE(RunEventsUntil([&] { return ended.has_value(); }));
  EXPECT_FALSE(elsewhere);
  EXPECT_TRUE(ended->completed);
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(stages,
            (QStringList{"Данные", "Статистика", "Диаграмма", "Журнал", "Сжатие книги", "Отчёт", "Сохранение"}));
  // Shown once the export has ended, from the thread that started it.
  EXPECT_TRUE(ended->files.shown);
  EXPECT_EQ(f.viewer->opened, QStringList{ended->files.workbookPath});
  EXPECT_TRUE(QFileInfo(ended->files.reportPath).size() > 0);
}

TEST(BackgroundExport, OneDroppedBeforeItsEndStopsAndLeavesNothing) {
  ExportFixture f;
  for (int i = 0; i < 20; ++i) f.AddDevice(QString("d%1.txt").arg(i), TwoChannelHumidityFile(kLines));
  const QString output = f.dir.filePath("out");
  QDir().mkpath(output);
  f.request.saveDirectory = output + "/";
  f.request.report = f.request.pdfCopy = true;
  QObject receiver;
  bool ended = false;
  {
    BackgroundExport running(
        f.workspace, f.request, f.environment, &receiver, [](const ExportProgressState&) {},
        [&](const ExportOutcome&, const QList<KeptMessage>&) { ended = true; });
  }
  QCoreApplication::processEvents();
  EXPECT_FALSE(ended) << "no end is told once the export is gone";
  EXPECT_EQ(QDir(output).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
  EXPECT_TRUE(f.viewer->opened.isEmpty());
}

}  // namespace
