/*
 * Checks the workspace of loaded devices: the default curve colours given by a device's place and
 * what AddDevice fills in. It also covers how AddDevice widens the time bounds, what Reset keeps
 * and the 200-device limit. Further tests cover how settings carry from one session to the next by
 * file path and how the restore message shortens long file lists. Each test builds its own
 * Workspace and adds devices through AddDevice, with Summary supplying the parsed file data.
 * Devices are counted from 0 in devices and DefaultLineColour, and channels from 1 in Channel.
 */
#include "workspace/device_loading.h"
#include "workspace/workspace.h"

#include <QSet>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Red goes in the low byte, green in the next and blue in the third; the luminance and distance
// lambdas below unpack colours with the same shifts.
constexpr workspace::RgbColour Rgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }

// Every device gets the same label and time texts; only the numeric bounds and the channel 2 tag
// vary, with "%" as the default tag.
logfile::DeviceSummary Summary(double earliest, double latest, const QString& tag2 = "%") {
  logfile::DeviceSummary summary;
  summary.label = "Склад номер 1";
  summary.firstTimeText = "01/02/2018 10:00:00";
  summary.lastTimeText = "03/02/2018 09:00:00";
  summary.earliest = earliest;
  summary.latest = latest;
  summary.tag2 = tag2;
  return summary;
}

TEST(Workspace, DevicesTakeTheirCurveColoursByPlace) {
  struct ColourCase {
    int index;
    workspace::RgbColour channel1, channel2;
  };
  // Index 0 draws channel 1 black and index 18 draws channel 2 black, while index 19 starts a set
  // of colours given in hex.
  for (const ColourCase& c :
       {ColourCase{0, Rgb(0, 0, 0), Rgb(0, 255, 255)}, ColourCase{2, Rgb(0, 128, 0), Rgb(166, 202, 240)},
        ColourCase{18, Rgb(160, 160, 164), Rgb(0, 0, 0)},
        ColourCase{19, Rgb(0xBE, 0x00, 0x32), Rgb(0x00, 0x67, 0xA5)}}) {
    EXPECT_EQ(workspace::Workspace::DefaultLineColour(c.index, 1), c.channel1) << "device " << c.index;
    EXPECT_EQ(workspace::Workspace::DefaultLineColour(c.index, 2), c.channel2) << "device " << c.index;
  }
  // Devices 19 and later: no black curves, and the curves of devices 19..30
  // all tell apart from each other by more than a shade.
  std::vector<workspace::RgbColour> later;
  for (int index = 19; index < workspace::Workspace::MaxDevices; ++index) {
    for (int channel : {1, 2}) {
      const workspace::RgbColour colour = workspace::Workspace::DefaultLineColour(index, channel);
      EXPECT_NE(colour, Rgb(0, 0, 0)) << "device " << index;
      if (index <= 30) later.push_back(colour);
    }
  }
  // The distance is the largest difference in any one of red, green or blue; for the index 19 pair
  // it is 190, from red 0xBE against 0x00. Devices 19..30 give 24 colours, and every pair must
  // differ by more than 40.
  auto distance = [](workspace::RgbColour a, workspace::RgbColour b) {
    int d = 0;
    for (int shift : {0, 8, 16}) d = std::max(d, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return d;
  };
  for (std::size_t i = 0; i < later.size(); ++i)
    for (std::size_t j = 0; j < i; ++j) EXPECT_GT(distance(later[i], later[j]), 40) << i << " " << j;
}

TEST(Workspace, NoDefaultCurveIsLostOnTheWhitePlotArea) {
  // Relative luminance as the eye weighs the channels: a cream curve (0.97)
  // cannot be told from the white paper and plot area; yellow (0.93) can.
  const auto luminance = [](workspace::RgbColour c) {
    // Yellow Rgb(255, 255, 0) gives (0.2126·255 + 0.7152·255)/255 ≈ 0.93. Every default colour, on
    // both channels of all MaxDevices places, must stay below 0.95.
    return (0.2126 * double(c & 0xFF) + 0.7152 * double((c >> 8) & 0xFF) + 0.0722 * double((c >> 16) & 0xFF)) / 255;
  };
  for (int index = 0; index < workspace::Workspace::MaxDevices; ++index)
    for (int channel : {1, 2})
      EXPECT_LT(luminance(workspace::Workspace::DefaultLineColour(index, channel)), 0.95)
          << "device " << index << ", channel " << channel;
}

TEST(Workspace, AddDeviceAppendsTheDefaultsAndWidensTheBounds) {
  workspace::Workspace ws;
  // AddDevice returns the new index counted from 0. The bounds widen to the smallest earliest and
  // the largest latest, here 43130.0 from b and 43134.375 from a.
  EXPECT_EQ(ws.AddDevice("/data/loggers/a.txt", Summary(43132.4, 43134.375)), 0);
  EXPECT_EQ(ws.AddDevice("/data/other/b.txt", Summary(43130.0, 43133.0, "false")), 1);

  ASSERT_EQ(ws.DeviceCount(), 2);
  EXPECT_EQ(ws.FilePaths(), QStringList({"/data/loggers/a.txt", "/data/other/b.txt"}));
  const workspace::Device& b = ws.devices[1];
  // A curve name is the channel number, a slash and the file name without its directory.
  EXPECT_EQ(b.Channel(1).curveName, "1/b.txt");
  EXPECT_EQ(b.Channel(2).curveName, "2/b.txt");
  // Smoothing, A and C start at "1", and B and D start at "0". The settings test below shows that
  // C and D read channel 2's factor and offset.
  for (workspace::Coefficient which :
       {workspace::Coefficient::Smoothing, workspace::Coefficient::A, workspace::Coefficient::C})
    EXPECT_EQ(b.Text(which), "1");
  EXPECT_EQ(b.Text(workspace::Coefficient::B), "0");
  EXPECT_EQ(b.Text(workspace::Coefficient::D), "0");
  EXPECT_EQ(b.Channel(1).lineColour, workspace::Workspace::DefaultLineColour(1, 1));
  EXPECT_EQ(b.Channel(2).marker.shape, 0);
  EXPECT_EQ(b.Channel(2).marker.colour, Rgb(0, 0, 0));
  EXPECT_EQ(b.Channel(2).marker.background, Rgb(255, 255, 255));
  EXPECT_EQ(b.Channel(2).marker.size, 2);
  // dataTag copies the summary's channel 2 tag, and interval joins the first and last time texts
  // with " - ", the form that IsOutsideRange and WholeRange read. loadDirectory follows the last
  // added file and keeps its trailing slash.
  EXPECT_EQ(b.dataTag, "false");
  EXPECT_EQ(b.interval, "01/02/2018 10:00:00 - 03/02/2018 09:00:00");
  EXPECT_EQ(b.label, "Склад номер 1");
  EXPECT_TRUE(b.exportMark);
  EXPECT_TRUE(b.Channel(1).on && b.Channel(2).on);
  EXPECT_EQ(ws.loadDirectory, "/data/other/");
  EXPECT_DOUBLE_EQ(ws.earliest, 43130.0);
  EXPECT_DOUBLE_EQ(ws.latest, 43134.375);

  // A file without data lines leaves the bounds alone.
  ws.AddDevice("/data/c.txt", Summary(0, 0, ""));
  EXPECT_DOUBLE_EQ(ws.earliest, 43130.0);
  EXPECT_DOUBLE_EQ(ws.latest, 43134.375);
}

TEST(Workspace, AbsentChannelsOfARestoredDeviceAreSwitchedOff) {
  workspace::Workspace ws;
  logfile::DeviceSummary summary = Summary(43132.0, 43133.0, "false");
  summary.channel2Present = false;
  // HasChannel follows channel2Present, but only SwitchOffAbsentChannels changes the switch, so it
  // must be called after AddDevice.
  const int index = ws.AddDevice("/data/a.txt", summary);
  EXPECT_FALSE(ws.HasChannel(index, 2));
  EXPECT_TRUE(ws.devices[0].Channel(2).on) << "loading alone leaves the switch to the panels";
  ws.SwitchOffAbsentChannels(index, summary);
  EXPECT_TRUE(ws.devices[0].Channel(1).on);
  EXPECT_FALSE(ws.devices[0].Channel(2).on);
}

TEST(Workspace, ResetEmptiesTheDevicesAndKeepsDirectoriesAndAxisLimits) {
  workspace::Workspace ws;
  ws.AddDevice("/data/a.txt", Summary(43132.0, 43133.0));
  ws.AddDevice("/data/b.txt", Summary(43131.0, 43134.0));
  ws.devices[0].Channel(1).lineColour = Rgb(1, 2, 3);
  ws.newDevicesOn = {false, false};
  ws.graph = {1.5, 2.5, 0.5, 40, 90, -10, 5, true, false, false, false};

  // Reset keeps the time step 0.5, the maxima 40 and 90 and the minima -10 and 5 set above. It
  // zeroes both channel steps, clears the vertical grid and turns every auto flag back on.
  ws.Reset();

  EXPECT_EQ(ws.DeviceCount(), 0);
  EXPECT_EQ(ws.earliest, 0);
  EXPECT_EQ(ws.latest, 0);
  EXPECT_EQ(ws.loadDirectory, "/data/");
  const workspace::GraphSettings& g = ws.graph;
  EXPECT_EQ(g.channel1Step, 0);
  EXPECT_EQ(g.channel2Step, 0);
  EXPECT_FALSE(g.verticalGrid);
  EXPECT_TRUE(g.timeAuto && g.channel1Auto && g.channel2Auto);
  EXPECT_EQ(g.timeStep, 0.5);
  EXPECT_EQ(g.channel1Max, 40);
  EXPECT_EQ(g.channel2Max, 90);
  EXPECT_EQ(g.channel1Min, -10);
  EXPECT_EQ(g.channel2Min, 5);

  // The next device is the first again, with the first device's defaults.
  EXPECT_EQ(ws.AddDevice("/data/c.txt", Summary(43132.0, 43133.0)), 0);
  EXPECT_EQ(ws.devices[0].Channel(1).curveName, "1/c.txt");
  // The device is on although newDevicesOn was set to {false, false} before Reset, so Reset also
  // restores both switches; the colour is index 0's black.
  EXPECT_EQ(ws.devices[0].Channel(1).lineColour, Rgb(0, 0, 0));
  EXPECT_TRUE(ws.devices[0].Channel(1).on && ws.devices[0].Channel(2).on);
}

TEST(Workspace, TheSwitchesForAllDevicesHoldForDevicesLoadedLater) {
  workspace::Workspace ws;
  // newDevicesOn holds the switch for channel 1, then channel 2, and AddDevice copies it into each
  // device it appends.
  ws.newDevicesOn = {true, false};
  ws.AddDevice("/data/a.txt", Summary(43132.0, 43133.0));
  EXPECT_TRUE(ws.devices[0].Channel(1).on);
  EXPECT_FALSE(ws.devices[0].Channel(2).on);
}

TEST(Workspace, HoldsAtMostTwoHundredDevices) {
  workspace::Workspace ws;
  // IsFull stays false through the 200th add and turns true only after it; the last accepted
  // device still gets its export mark. The refusal message names both the refused file and the
  // limit.
  for (int i = 1; i <= workspace::Workspace::MaxDevices; ++i) {
    EXPECT_FALSE(ws.IsFull()) << "device " << i;
    ws.AddDevice(QString("/data/%1.txt").arg(i), Summary(43132.0, 43133.0));
  }
  EXPECT_TRUE(ws.IsFull());
  EXPECT_TRUE(ws.devices.back().exportMark);
  const QString message = workspace::Workspace::DeviceLimitMessage("/data/201.txt");
  EXPECT_TRUE(message.contains("/data/201.txt")) << message.toStdString();
  EXPECT_TRUE(message.contains("200")) << message.toStdString();
}

}  // namespace

namespace {

TEST(DeviceSettings, FollowTheirFileWhereverItIsInTheTable) {
  workspace::Workspace before;
  before.AddDevice("/data/a.txt", Summary(43132.4, 43134.375));
  before.AddDevice("/data/b.txt", Summary(43132.4, 43134.375));
  before.AddDevice("/data/c.txt", Summary(43132.4, 43134.375));
  workspace::Device& b = before.devices[1];
  b.Channel(1).curveName = "Камера 2";
  b.Channel(2).lineColour = Rgb(1, 2, 3);
  b.Channel(1).marker = {4, Rgb(9, 9, 9), Rgb(250, 250, 250), 7};
  b.Channel(2).factor = "1,5";
  b.Channel(2).offset = "-0.25";
  b.smoothing = "3";
  b.Channel(1).on = false;
  b.exportMark = false;
  before.devices[2].Channel(2).curveName = "c, не загружен";
  // The settings are taken before the table changes, so they hold b's custom values and c's curve
  // name, each keyed by file path.
  std::vector<workspace::DeviceSettings> kept = workspace::DeviceSettingsToKeep(before);

  // The next session holds b first, then a new file d where c was; c's file
  // is gone; b's file lacks channel 2 now.
  workspace::Workspace after;
  // b now loads first, so restoring by place would hand it a's settings; the expectations below
  // show that it gets its own.
  after.AddDevice("/data/b.txt", Summary(43132.4, 43134.375, "false"));
  after.AddDevice("/data/a.txt", Summary(43132.4, 43134.375));
  logfile::DeviceSummary noChannel2 = Summary(43132.4, 43134.375);
  noChannel2.channel2Present = "NO";
  after.AddDevice("/data/d.txt", noChannel2);
  // b's channel 2 is marked absent and off here. ApplyDeviceSettings keeps it off even though the
  // kept settings had it on.
  after.devices[0].Channel(2).present = false;
  after.devices[0].Channel(2).on = false;
  workspace::ApplyDeviceSettings(after, kept);

  const workspace::Device& restoredB = after.devices[0];
  EXPECT_EQ(restoredB.Channel(1).curveName, "Камера 2");
  EXPECT_EQ(restoredB.Channel(2).lineColour, Rgb(1, 2, 3));
  EXPECT_EQ(restoredB.Channel(1).marker.shape, 4);
  EXPECT_EQ(restoredB.Channel(1).marker.size, 7);
  EXPECT_EQ(restoredB.Channel(1).marker.background, Rgb(250, 250, 250));
  EXPECT_EQ(restoredB.Text(workspace::Coefficient::C), "1,5");
  EXPECT_EQ(restoredB.Text(workspace::Coefficient::D), "-0.25");
  EXPECT_EQ(restoredB.Text(workspace::Coefficient::Smoothing), "3");
  EXPECT_FALSE(restoredB.Channel(1).on);
  EXPECT_FALSE(restoredB.Channel(2).on) << "a channel the file lacks stays off";
  EXPECT_FALSE(restoredB.exportMark);

  // a kept its defaults, which its place in the table now gives; d took nothing of c's.
  const workspace::Device& restoredA = after.devices[1];
  EXPECT_EQ(restoredA.Channel(1).curveName, "1/a.txt");
  // a is expected to have the default colour of index 0, where it stood in the earlier session,
  // although it now sits at index 1.
  EXPECT_EQ(restoredA.Channel(1).lineColour, workspace::Workspace::DefaultLineColour(0, 1));
  const workspace::Device& d = after.devices[2];
  // d sits where c sat, but c's settings stay with c's path, so d keeps the index 2 defaults and
  // its export mark.
  EXPECT_EQ(d.Channel(2).curveName, "2/d.txt");
  EXPECT_EQ(d.Channel(2).lineColour, workspace::Workspace::DefaultLineColour(2, 2));
  EXPECT_TRUE(d.exportMark);
}

TEST(DeviceSettings, OfListedFilesLeftOutAreKeptWhileTheyStayListed) {
  workspace::Workspace before;
  before.AddDevice("/data/a.txt", Summary(43132.4, 43134.375));
  before.AddDevice("/data/b.txt", Summary(43132.4, 43134.375));
  before.devices[1].Channel(1).curveName = "Камера b";
  const std::vector<workspace::DeviceSettings> kept = workspace::DeviceSettingsToKeep(before);

  // b could not be read at the next start: it stays listed, and so do its settings.
  workspace::Workspace after;
  after.AddDevice("/data/a.txt", Summary(43132.4, 43134.375));
  // listedAtStartup names the files of the last session. A listed file that did not load keeps its
  // settings, and they are returned after the loaded devices, so b is at index 1. channels counts
  // from 0, so channels[0] is channel 1.
  after.listedAtStartup = QStringList{"/data/a.txt", "/data/b.txt"};
  workspace::ApplyDeviceSettings(after, kept);
  std::vector<workspace::DeviceSettings> again = workspace::DeviceSettingsToKeep(after);
  ASSERT_EQ(again.size(), 2u);
  EXPECT_EQ(again[1].path, "/data/b.txt");
  EXPECT_EQ(again[1].channels[0].curveName, "Камера b");

  // Once the list of the last session ends, only the loaded devices are kept.
  after.listedAtStartup.clear();
  again = workspace::DeviceSettingsToKeep(after);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0].path, "/data/a.txt");
}

}  // namespace

namespace {

TEST(RestoreMessage, StaysAFewLinesLongAndListsEveryFileInItsDetails) {
  // Each path is "/data/<stem>-<i>-" padded with x to the given length: "/data/gone-0-" has 13
  // characters, so 7 x make up the 20 seen below.
  const auto paths = [](const char* stem, int count, int length = 20) {
    QStringList list;
    for (int i = 0; i < count; ++i) list << QString("/data/%1-%2-").arg(stem).arg(i).leftJustified(length, 'x');
    return list;
  };
  struct Case {
    const char* what;
    workspace::RestoreOutcome outcome;
    bool details;
  };
  const Case cases[] = {
      {"a few of each kind", {paths("bad", 5), paths("gone", 2), paths("past", 1)}, false},
      {"thousands gone", {paths("bad", 2), paths("gone", 5000), {}}, true},
      {"thousands past the limit", {{}, {}, paths("past", 99800)}, true},
      {"one name of 4000 characters", {{}, paths("gone", 1, 4000), {}}, true},
  };
  for (const Case& c : cases) {
    const QString message = c.outcome.Message();
    const QString details = c.outcome.Details();
    // However many or long the names, the message stays within 3 × (2 + 5 + 1) + 1 = 25 line
    // breaks and 6720 characters.
    EXPECT_LE(message.count('\n'), 3 * (2 + 5 + 1) + 1) << c.what;
    EXPECT_LE(message.size(), 3 * 7 * 320) << c.what;
    // Details are filled only when the message cannot list everything. Five bad names still fit,
    // but 5000 gone files, 99800 files past the limit or a single 4000-character name need them.
    EXPECT_EQ(!details.isEmpty(), c.details) << c.what;
    // Every file is named in full, in the message or in its details.
    const QStringList named = (c.details ? details : message).split('\n');
    // Each file must stand on its own line as "• " followed by its full path.
    const QSet<QString> lines(named.begin(), named.end());
    for (const QStringList* kind : {&c.outcome.unrestored, &c.outcome.missing, &c.outcome.pastLimit})
      for (const QString& entry : *kind) ASSERT_TRUE(lines.contains("• " + entry)) << c.what;
  }
  // A few of each kind read as they always did.
  EXPECT_EQ(workspace::RestoreOutcome({{"/a"}, {"/b"}, {"/c"}}).Message(),
            "Не все файлы прошлого сеанса восстановлены.\n\n"
            "Эти файлы не восстановлены; они останутся в списке файлов программы до следующей загрузки файлов или "
            "«Сброс»:\n• /a\n\n"
            "Этих файлов больше нет; они убраны из списка файлов программы:\n• /b\n\n"
            "Эти файлы не восстановлены: в таблице может быть не больше 200 устройств; они убраны из списка файлов "
            "программы:\n• /c");
  // After skipping the first line and the blank line after it, seven gone files show the heading,
  // the first five names and a line saying two more are in the details.
  EXPECT_EQ(workspace::RestoreOutcome({{}, paths("gone", 7), {}}).Message().split('\n').mid(2),
            QStringList({"Этих файлов больше нет; они убраны из списка файлов программы:", "• /data/gone-0-xxxxxxx",
                         "• /data/gone-1-xxxxxxx", "• /data/gone-2-xxxxxxx", "• /data/gone-3-xxxxxxx",
                         "• /data/gone-4-xxxxxxx", "… и ещё 2; полный список — в подробностях"}));
}

}  // namespace
