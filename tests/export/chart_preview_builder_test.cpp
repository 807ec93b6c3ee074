// The preview's chart built apart from the window: a build no longer wanted
// stops at its next device, and of requests in quick succession the newest
// is the one that comes back last, each with its own settings.
#include "export/chart_preview.h"
#include "export/chart_preview_builder.h"
#include "export_fixture.h"

#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>

using namespace export_;

namespace {

const QStringList kLines = {
    " 01/02/2018 00:00:00 - 20.5 °C  40.0 %",
    " 01/02/2018 01:00:00 - 21.0 °C  50.0 %",
    " 01/02/2018 02:00:00 - 22.5 °C  80.0 %",
};

// Each device gets its own file, d0.txt, d1.txt and so on, all with the same three two-channel
// samples.
void AddDevices(ExportFixture& f, int count) {
  for (int i = 0; i < count; ++i) f.AddDevice(QString("d%1.txt").arg(i), TwoChannelHumidityFile(kLines));
}

}  // namespace

TEST(ChartPreview, StopsAtTheNextDeviceOnceNoLongerWanted) {
  ExportFixture f;
  AddDevices(f, 6);
  // The callback says yes for the first wantedAnswers calls and no afterwards. With six devices,
  // the build must stop at that first no, so it is asked exactly wantedAnswers + 1 times.
  for (int wantedAnswers : {0, 3}) {
    int asked = 0;
    const ChartPreview preview(f.workspace, f.request, f.environment.locale.Locale(),
                               [&] { return ++asked <= wantedAnswers; });
    EXPECT_TRUE(preview.Abandoned());
    EXPECT_FALSE(preview.HasChart());
    EXPECT_TRUE(preview.Faults().isEmpty());
    EXPECT_EQ(asked, wantedAnswers + 1) << "asked again after it was told no";
  }
  const ChartPreview whole(f.workspace, f.request, f.environment.locale.Locale(), [] { return true; });
  EXPECT_FALSE(whole.Abandoned());
  ASSERT_TRUE(whole.HasChart());
  // Six devices with two channels each give 12 series.
  EXPECT_EQ(whole.Model().series.size(), 12u);
}

TEST(ChartPreviewBuilder, TheNewestRequestWinsAndEachBuildHasItsOwnSettings) {
  ExportFixture f;
  AddDevices(f, 20);
  std::mutex mutex;
  std::condition_variable arrived;
  struct Built {
    std::uint64_t number;
    QString title, firstName;
  };
  std::vector<Built> built;
  {
    // Each delivered preview is recorded under the mutex, and the waiting test is woken. A preview
    // without a chart is recorded with its faults as the title, so a failure shows in the title
    // comparison below.
    ChartPreviewBuilder builder([&](const std::shared_ptr<const ChartPreview>& preview, std::uint64_t number) {
      std::lock_guard<std::mutex> lock(mutex);
      if (preview->HasChart())
        built.push_back({number, preview->Model().title, preview->Model().series.front().name});
      else
        built.push_back({number, "no chart: " + preview->Faults().join(' '), QString()});
      arrived.notify_one();
    });
    std::uint64_t last = 0;
    // Each of the five requests carries its own title and curve name, numbered i, and the returned
    // numbers must rise.
    for (int i = 1; i <= 5; ++i) {
      ExportRequest request = f.request;
      request.title = QString("Склад %1").arg(i);
      f.workspace.devices[0].Channel(1).curveName = QString("кривая %1").arg(i);
      const std::uint64_t number = builder.Request(f.workspace, request, f.environment.locale.Locale());
      EXPECT_GT(number, last);
      last = number;
    }
    f.workspace.devices[0].Channel(1).curveName = "changed after the requests";  // each build has its own copy
    std::unique_lock<std::mutex> lock(mutex);
    // Only the build of the last request must arrive; earlier ones may be dropped, so built can
    // hold fewer than five entries.
    ASSERT_TRUE(arrived.wait_for(lock, std::chrono::seconds(60),
                                 [&] { return !built.empty() && built.back().number == last; }));
    EXPECT_EQ(built.back().title, "Склад 5");
    for (std::size_t i = 0; i < built.size(); ++i) {
      // number − (last − 5) maps a build number back to the loop's i, taking the five numbers as
      // consecutive. Each delivered build must carry the title and curve name of its own request,
      // not those of a later one.
      EXPECT_EQ(built[i].title, QString("Склад %1").arg(built[i].number - (last - 5))) << "build " << built[i].number;
      EXPECT_EQ(built[i].firstName, QString("кривая %1").arg(built[i].number - (last - 5)))
          << "build " << built[i].number;
      if (i > 0) {
        EXPECT_GT(built[i].number, built[i - 1].number);
      }
    }
  }
  // Destroyed in the middle of a build, it stops the build and waits for it.
  ChartPreviewBuilder([](const std::shared_ptr<const ChartPreview>&, std::uint64_t) {
  }).Request(f.workspace, f.request, f.environment.locale.Locale());
}
