/*
 * Checks how two sample times become the date, hour and minute lists and the eight selector texts.
 * It also checks how those texts parse back into a range or are flagged one by one, and when a
 * device's "from - to" interval text lies outside a range. Further tests cover how all intervals
 * are spanned and which devices lose their export selection. RangeTexts always lists the start
 * date, hour, minute and second, then the same four for the end.
 */
#include "workspace/device_table.h"
#include "workspace/time_range.h"
#include "logfile/sample_time.h"

#include <gtest/gtest.h>

namespace {

// Each text must parse, since the optional is dereferenced unchecked; the day comes before the
// month, so 01/02/2018 becomes 01.02.2018.
double At(const char* text) { return *logfile::TryParseSampleTime(QString::fromLatin1(text)); }

TEST(RangeSelectors, ItemsAndTextsFollowTheBounds) {
  struct Case {
    const char* from;
    const char* to;
    QStringList dates;
    workspace::RangeTexts texts;
  };
  // An end at 09:00 on 03.02 lists dates up to 03.02, but an end at 11:00 or 23:59:59 adds the
  // next day. Hours carry no leading zero ("9", "0"); minutes and seconds always have two digits.
  const Case cases[] = {
      {"01/02/2018 10:00:00",
       "03/02/2018 09:00:00",
       {"01.02.2018", "02.02.2018", "03.02.2018"},
       {"01.02.2018", "10", "00", "00", "03.02.2018", "9", "00", "00"}},
      {"01/02/2018 10:00:00",
       "03/02/2018 11:00:00",
       {"01.02.2018", "02.02.2018", "03.02.2018", "04.02.2018"},
       {"01.02.2018", "10", "00", "00", "03.02.2018", "11", "00", "00"}},
      {"01/02/2018 00:00:00",
       "01/02/2018 23:59:59",
       {"01.02.2018", "02.02.2018"},
       {"01.02.2018", "0", "00", "00", "01.02.2018", "23", "59", "59"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(workspace::RangeDateItems(At(c.from), At(c.to)), c.dates) << c.from << " - " << c.to;
    EXPECT_TRUE(workspace::RangeTextsFor(At(c.from), At(c.to)) == c.texts) << c.from << " - " << c.to;
  }
  // The lists offer hour 24 and minute 60 (61 entries, "00" to "60"), values that ParseRange
  // rejects in the next test.
  EXPECT_EQ(workspace::RangeHourItems().size(), 25);
  EXPECT_EQ(workspace::RangeHourItems().last(), "24");
  EXPECT_EQ(workspace::RangeMinuteItems().size(), 61);
  EXPECT_EQ(workspace::RangeMinuteItems().first(), "00");
  EXPECT_EQ(workspace::RangeMinuteItems().last(), "60");
}

TEST(RangeSelectors, TextsThatAreNotADateTimeGiveNoRange) {
  const workspace::RangeTexts valid{"01.02.2018", "10", "00", "00", "03.02.2018", "9", "05", "07"};
  const auto range = workspace::ParseRange(valid);
  ASSERT_TRUE(range);
  EXPECT_DOUBLE_EQ(range->from, At("01/02/2018 10:00:00"));
  EXPECT_DOUBLE_EQ(range->to, At("03/02/2018 09:05:07"));

  // Hour 24 and minute or second 60 are offered by the lists but are no time.
  struct Case {
    workspace::RangeTexts texts;
    int invalid;  // index in the order of RangeTexts
  };
  // Each case spoils exactly one text, so InvalidRangeTexts must flag that index and no other;
  // 31.02.2018 fails because February has no 31st day.
  const Case cases[] = {
      {{"01.02.2018", "24", "00", "00", "03.02.2018", "9", "00", "00"}, 1},
      {{"01.02.2018", "10", "60", "00", "03.02.2018", "9", "00", "00"}, 2},
      {{"01.02.2018", "10", "00", "00", "03.02.2018", "9", "00", "60"}, 7},
      {{"01.02.2018", "10", "00", "00", "03.02.2018", "x", "00", "00"}, 5},
      {{"31.02.2018", "10", "00", "00", "03.02.2018", "9", "00", "00"}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(workspace::ParseRange(c.texts)) << c.invalid;
    const auto invalid = workspace::InvalidRangeTexts(c.texts);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(invalid[std::size_t(i)], i == c.invalid) << c.invalid << " at " << i;
  }
}

TEST(RangeSelectors, AnInvalidRangeIsNamedInItsMessage) {
  EXPECT_FALSE(workspace::RangeProblem({"01.02.2018", "10", "00", "00", "03.02.2018", "9", "00", "00"}));
  // Only the start hour is bad, so the message names the start (начало) as "date hh:mm:ss" and
  // never the end (конец); a valid range gives no message.
  const auto message = workspace::RangeProblem({"01.02.2018", "24", "00", "00", "03.02.2018", "9", "00", "00"});
  ASSERT_TRUE(message);
  EXPECT_TRUE(message->contains("начало «01.02.2018 24:00:00»")) << message->toStdString();
  EXPECT_FALSE(message->contains("конец")) << message->toStdString();
}

TEST(RangeTest, TouchingTheRangeAtOneInstantIsInside) {
  const workspace::TimeRange range{At("03/02/2018 09:00:00"), At("05/02/2018 12:00:00")};
  struct Case {
    const char* interval;
    bool outside;
  };
  // Both bounds are inclusive: sharing a single instant with the range counts as inside, one
  // second apart is outside, and "null - " (no data lines) is never outside.
  const Case cases[] = {
      {"01/02/2018 10:00:00 - 03/02/2018 09:00:00", false},  // ends at the start
      {"01/02/2018 10:00:00 - 03/02/2018 08:59:59", true},   // one second before
      {"05/02/2018 12:00:00 - 06/02/2018 10:00:00", false},  // starts at the end
      {"05/02/2018 12:00:01 - 06/02/2018 10:00:00", true},
      {"01/02/2018 10:00:00 - 09/02/2018 10:00:00", false},  // spans it
      {"null - ", false},                                    // no data lines
  };
  for (const Case& c : cases) EXPECT_EQ(workspace::IsOutsideRange(c.interval, range), c.outside) << c.interval;
  // Without a valid range every device is inside.
  EXPECT_FALSE(workspace::IsOutsideRange("01/02/2018 10:00:00 - 01/02/2018 11:00:00", std::nullopt));
}

TEST(RangeTest, WholeRangeSpansEveryIntervalWithData) {
  // The start comes from the third interval and the end from the first; "null - " is skipped, and
  // a list with no data at all gives no range.
  const auto whole = workspace::WholeRange(
      {"02/02/2018 10:00:00 - 03/02/2018 09:00:00", "null - ", "01/02/2018 12:30:00 - 02/02/2018 09:00:00"});
  ASSERT_TRUE(whole);
  EXPECT_DOUBLE_EQ(whole->from, At("01/02/2018 12:30:00"));
  EXPECT_DOUBLE_EQ(whole->to, At("03/02/2018 09:00:00"));
  EXPECT_FALSE(workspace::WholeRange({}));
  EXPECT_FALSE(workspace::WholeRange({"null - "}));
}

TEST(RangeTest, IntervalCellGivesTheSelectorTextsWithLeadingZeros) {
  // Unlike RangeTextsFor, the hour here keeps its leading zero, and an interval without data gives
  // no texts.
  const auto texts = workspace::RangeTextsFromInterval("01/02/2018 09:05:07 - 03/02/2018 11:40:30");
  ASSERT_TRUE(texts);
  EXPECT_TRUE(*texts == (workspace::RangeTexts{"01.02.2018", "09", "05", "07", "03.02.2018", "11", "40", "30"}));
  EXPECT_FALSE(workspace::RangeTextsFromInterval("null - "));
}

TEST(DeviceTable, DevicesSwitchedOffOrOutsideTheRangeLoseTheirSelection) {
  workspace::Workspace ws;
  const auto add = [&](const char* first, const char* last) {
    logfile::DeviceSummary summary;
    summary.firstTimeText = first;
    summary.lastTimeText = last;
    summary.earliest = At(first);
    summary.latest = At(last);
    summary.tag2 = "%";
    return ws.AddDevice(QString("/data/%1.txt").arg(ws.StrokaSt), summary);
  };
  add("01/02/2018 10:00:00", "02/02/2018 10:00:00");  // inside
  add("01/02/2018 10:00:00", "01/02/2018 11:59:59");  // ends just before the range
  add("01/02/2018 10:00:00", "02/02/2018 10:00:00");  // both channels off
  // These arrays count devices from 1, like SelectedForExport, so index 3 is the third added
  // device, now with both channels off.
  ws.Check1[3] = ws.Check2[3] = "false";
  const workspace::TimeRange range{At("01/02/2018 12:00:00"), At("03/02/2018 00:00:00")};

  // The flags are indexed like SelectedForExport, with an entry 0 that stays false. The second
  // device ends one second before the range starts, so it is marked and deselected along with the
  // third; the first overlaps the range and stays selected.
  const std::vector<bool> marked = workspace::DropUnexportableDevices(ws, range);
  EXPECT_EQ(marked, (std::vector<bool>{false, false, true, true}));
  EXPECT_EQ(ws.SelectedForExport[1], 1);
  EXPECT_EQ(ws.SelectedForExport[2], 0);
  EXPECT_EQ(ws.SelectedForExport[3], 0);
}

TEST(DeviceTable, Channel2TagsDifferOnlyAmongSelectedDevicesWithAChannel2) {
  workspace::Workspace ws;
  const auto add = [&](const QString& tag2) {
    logfile::DeviceSummary summary;
    summary.tag2 = tag2;
    ws.AddDevice(QString("/data/%1.txt").arg(ws.StrokaSt), summary);
  };
  add("%");
  add("false");
  add("%");
  // The two "%" tags match and the device tagged "false" is not compared, so there is no
  // difference. "(Есть)" on device 4 differs until SelectedForExport[4] deselects it.
  EXPECT_FALSE(workspace::Channel2TagsDiffer(ws));
  add("(Есть)");
  EXPECT_TRUE(workspace::Channel2TagsDiffer(ws));
  ws.SelectedForExport[4] = 0;
  EXPECT_FALSE(workspace::Channel2TagsDiffer(ws));
}

}  // namespace
