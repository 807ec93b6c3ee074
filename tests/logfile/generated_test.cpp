// Files of every kind the generator writes, read back by the scans.
#include "genlog/genlog.h"
#include "logfile/first_line.h"
#include "logfile/panel_scan.h"
#include "logfile/sample_time.h"
#include "logfile/summary_scan.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// One generated file and what the scans must find in it: channel1 and channel2 are the summary's
// presence flags, kind and caption come from the panel scan, tag2 is the summary's tag2 text, and
// lastTime is the text of the final sample.
struct GeneratedCase {
  const char* name;
  genlog::Options options;
  bool channel1, channel2;  // present
  logfile::DataChannelKind kind;
  const char* caption;
  const char* tag2;
  const char* lastTime;
};

// Gives gtest the case's name to print in failure messages instead of a byte dump of the struct.
void PrintTo(const GeneratedCase& c, std::ostream* os) { *os << c.name; }

// Shared defaults for every case: a fixed start time, 50 samples and three short label lines; the
// given function then changes only what its case is about.
genlog::Options With(void (*change)(genlog::Options&)) {
  genlog::Options o;
  o.startSeconds = genlog::Seconds(2026, 12, 1, 8, 0, 0);
  o.count = 50;
  o.shortLabelLines = 3;
  change(o);
  return o;
}

class GeneratedFiles : public ::testing::TestWithParam<GeneratedCase> {};

TEST_P(GeneratedFiles, ScansReadWhatWasWritten) {
  const GeneratedCase& c = GetParam();
  QTemporaryDir dir;
  QString path = dir.filePath("generated.txt");
  {
    // Binary mode keeps the generator's line ends byte for byte, and the block closes the stream
    // so the whole file is on disk before the scans open it.
    std::ofstream out(path.toStdString(), std::ios::binary);
    genlog::Write(c.options, out);
  }
  // ASSERT ends the case here, since every later check assumes the file is taken as a logger file.
  ASSERT_TRUE(logfile::IsLoggerFile(path));
  logfile::DeviceSummary s = logfile::LoggerFileScan(path);
  EXPECT_EQ(s.label, QString::fromStdString(c.options.label));
  EXPECT_EQ(s.channel1Present, c.channel1);
  EXPECT_EQ(s.channel2Present, c.channel2);
  EXPECT_EQ(s.oneChannel, c.options.kind == genlog::DeviceKind::OneChannel);
  EXPECT_EQ(s.firstTimeText, QStringLiteral("01/12/2026 08:00:00"));
  EXPECT_EQ(s.lastTimeText, QString::fromUtf8(c.lastTime));
  // The times are checked as parsed day counts as well as texts, so both the text and its
  // conversion must agree with what was written.
  EXPECT_EQ(s.earliest, *logfile::TryParseSampleTime(u"01/12/2026 08:00:00"));
  EXPECT_EQ(s.latest, *logfile::TryParseSampleTime(QString::fromUtf8(c.lastTime)));
  EXPECT_EQ(s.tag2, QString::fromUtf8(c.tag2));

  logfile::DeviceDescription d = logfile::DevicePanelScan(path);
  EXPECT_EQ(d.kind, c.kind);
  EXPECT_EQ(d.channel2Caption, QString::fromUtf8(c.caption));
  EXPECT_EQ(d.channel1Absent, c.options.channel1Absent);
  // A one-channel device has no second channel, so the panel reports it absent even without the
  // channel2Absent option.
  EXPECT_EQ(d.channel2Absent, c.options.channel2Absent || c.options.kind == genlog::DeviceKind::OneChannel);
  // Limits appear in the panel only when the generator wrote them and the temperature channel
  // exists; otherwise each of the three fields reads NO.
  bool limits = c.options.limits && !c.options.channel1Absent;
  EXPECT_EQ(d.upperTempLimit != QStringLiteral("NO"), limits);
  EXPECT_EQ(d.lowerTempLimit != QStringLiteral("NO"), limits);
  EXPECT_EQ(d.tempExcursions != QStringLiteral("NO"), limits);
}

// Cases are named by index because their descriptive names contain spaces and commas, which gtest
// does not accept in test names.
INSTANTIATE_TEST_SUITE_P(
    Generator, GeneratedFiles,
    ::testing::Values(GeneratedCase{"humidity", With([](genlog::Options&) {}), true, true,
                                    logfile::DataChannelKind::Humidity, "Канал данных Влажность: разрешение 0.04", "",
                                    "01/12/2026 16:10:00"},
                      GeneratedCase{"event", With([](genlog::Options& o) { o.kind = genlog::DeviceKind::Event; }), true,
                                    true, logfile::DataChannelKind::Event, "Канал данных (Есть/Нет): вход событий",
                                    "(Нет", "01/12/2026 16:10:00"},
                      GeneratedCase{"second temperature, UTF-8 with LF", With([](genlog::Options& o) {
                                      o.kind = genlog::DeviceKind::Temperature;
                                      // Covers the other encoding and line end: UTF-8 text with LF
                                      // only.
                                      o.utf8 = o.lfOnly = true;
                                    }),
                                    true, true, logfile::DataChannelKind::Temperature,
                                    "Канал данных (°C): выносной датчик, разрешение 0.0625", "°",
                                    "01/12/2026 16:10:00"},
                      GeneratedCase{"one-channel device, alternative header", With([](genlog::Options& o) {
                                      o.kind = genlog::DeviceKind::OneChannel;
                                      // With 50 samples the last is 49 intervals after the first:
                                      // 49 × 60 s gives 08:49:00, while the other cases' 16:10:00
                                      // is 49 steps of ten minutes after 08:00.
                                      o.intervalSeconds = 60;
                                      o.alternativeHeader = true;
                                    }),
                                    true, false, logfile::DataChannelKind::None, "NO", "false", "01/12/2026 08:49:00"},
                      GeneratedCase{"temperature channel absent", With([](genlog::Options& o) {
                                      o.kind = genlog::DeviceKind::Humidity;
                                      o.channel1Absent = true;
                                    }),
                                    false, true, logfile::DataChannelKind::Humidity,
                                    "Канал данных Влажность: разрешение 0.04", "", "01/12/2026 16:10:00"},
                      GeneratedCase{"data channel absent, no limits", With([](genlog::Options& o) {
                                      o.channel2Absent = true;
                                      o.limits = false;
                                    }),
                                    true, false, logfile::DataChannelKind::None, "NO", "false", "01/12/2026 16:10:00"}),
    [](const ::testing::TestParamInfo<GeneratedCase>& info) { return "case" + std::to_string(info.index); });

}  // namespace
