#include "workspace/workspace.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr workspace::TColor Rgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }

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

TEST(Workspace, StartsWithTheDefaults) {
  workspace::Workspace ws;
  EXPECT_EQ(ws.StrokaSt, 1);
  EXPECT_EQ(ws.DeviceCount(), 0);
  EXPECT_EQ(ws.Check1, QStringList(500, "true"));
  EXPECT_EQ(ws.Check2, QStringList(500, "true"));
  EXPECT_EQ(ws.globmin, 0);
  EXPECT_EQ(ws.globmax, 0);

  struct ColourCase {
    int row;
    workspace::TColor channel1, channel2;
  };
  for (const ColourCase& c :
       {ColourCase{1, Rgb(0, 0, 0), Rgb(0, 255, 255)}, ColourCase{3, Rgb(0, 128, 0), Rgb(166, 202, 240)},
        ColourCase{19, Rgb(160, 160, 164), Rgb(0, 0, 0)},
        ColourCase{20, Rgb(0xBE, 0x00, 0x32), Rgb(0x00, 0x67, 0xA5)}}) {
    EXPECT_EQ(ws.LineColor1[c.row], c.channel1) << "row " << c.row;
    EXPECT_EQ(ws.LineColor2[c.row], c.channel2) << "row " << c.row;
  }
  // Rows 20 and later: no black curves, and the curves of rows 20..31 all
  // tell apart from each other by more than a shade.
  std::vector<workspace::TColor> later;
  for (int row = 20; row <= 256; ++row) {
    EXPECT_NE(ws.LineColor1[row], Rgb(0, 0, 0)) << "row " << row;
    EXPECT_NE(ws.LineColor2[row], Rgb(0, 0, 0)) << "row " << row;
    if (row <= 31) later.insert(later.end(), {ws.LineColor1[row], ws.LineColor2[row]});
  }
  auto distance = [](workspace::TColor a, workspace::TColor b) {
    int d = 0;
    for (int shift : {0, 8, 16}) d = std::max(d, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return d;
  };
  for (std::size_t i = 0; i < later.size(); ++i)
    for (std::size_t j = 0; j < i; ++j) EXPECT_GT(distance(later[i], later[j]), 40) << i << " " << j;
  for (int row : {1, 256}) {
    EXPECT_EQ(ws.MarkerStyle1[row], 0);
    EXPECT_EQ(ws.MarkerColor2[row], int(Rgb(0, 0, 0)));
    EXPECT_EQ(ws.MarkerBack1[row], int(Rgb(255, 255, 255)));
    EXPECT_EQ(ws.MarkerSize2[row], 2);
  }
  EXPECT_EQ(ws.GraphSettings.TimeStep, 4.0);
  EXPECT_EQ(ws.GraphSettings.Channel2Min, 999999.0);
  EXPECT_EQ(ws.GraphSettings.VerticalGrid, "NO");
  EXPECT_EQ(ws.GraphSettings.TimeAuto, "OK");
}

TEST(Workspace, AddDeviceAppendsTheDefaultsAndWidensTheBounds) {
  workspace::Workspace ws;
  EXPECT_EQ(ws.AddDevice("/data/loggers/a.txt", Summary(43132.4, 43134.375)), 1);
  EXPECT_EQ(ws.AddDevice("/data/other/b.txt", Summary(43130.0, 43133.0, "false")), 2);

  EXPECT_EQ(ws.FileNameList, QStringList({"/data/loggers/a.txt", "/data/other/b.txt"}));
  EXPECT_EQ(ws.ListName1, QStringList({"1/a.txt", "1/b.txt"}));
  EXPECT_EQ(ws.ListName2, QStringList({"2/a.txt", "2/b.txt"}));
  EXPECT_EQ(ws.ListKoif1, QStringList({"1", "1"}));
  EXPECT_EQ(ws.Koif11, QStringList({"1", "1"}));
  EXPECT_EQ(ws.Koif12, QStringList({"0", "0"}));
  EXPECT_EQ(ws.Koif21, QStringList({"1", "1"}));
  EXPECT_EQ(ws.Koif22, QStringList({"0", "0"}));
  EXPECT_EQ(ws.ListTemp, QStringList({"1", "2"}));
  EXPECT_EQ(ws.ListTemp2, QStringList({"%", "false"}));
  EXPECT_EQ(ws.IntervalTexts[0], "01/02/2018 10:00:00 - 03/02/2018 09:00:00");
  EXPECT_EQ(ws.DeviceLabels[1], "Склад номер 1");
  EXPECT_EQ(ws.LoadDirectory, "/data/other/");
  EXPECT_EQ(ws.StrokaSt, 3);
  EXPECT_EQ(ws.SelectedForExport[1], 1);
  EXPECT_EQ(ws.SelectedForExport[2], 1);
  EXPECT_EQ(ws.SelectedForExport[3], 0);
  EXPECT_DOUBLE_EQ(ws.globmin, 43130.0);
  EXPECT_DOUBLE_EQ(ws.globmax, 43134.375);

  // A file without data lines leaves the bounds alone.
  ws.AddDevice("/data/c.txt", Summary(0, 0, ""));
  EXPECT_DOUBLE_EQ(ws.globmin, 43130.0);
  EXPECT_DOUBLE_EQ(ws.globmax, 43134.375);
}

TEST(Workspace, AbsentChannelsOfARestoredDeviceAreSwitchedOff) {
  workspace::Workspace ws;
  logfile::DeviceSummary summary = Summary(43132.0, 43133.0, "false");
  summary.channel2Present = "NO";
  const int row = ws.AddDevice("/data/a.txt", summary);
  ws.SwitchOffAbsentChannels(row, summary);
  EXPECT_EQ(ws.Check1[row], "true");
  EXPECT_EQ(ws.Check2[row], "false");
  EXPECT_EQ(ws.Check2[row + 1], "true");
}

TEST(Workspace, ResetEmptiesTheDevicesAndKeepsDirectoriesAndAxisLimits) {
  workspace::Workspace ws;
  ws.AddDevice("/data/a.txt", Summary(43132.0, 43133.0));
  ws.AddDevice("/data/b.txt", Summary(43131.0, 43134.0));
  ws.Check2[2] = "false";
  ws.LineColor1[1] = Rgb(1, 2, 3);
  ws.MarkerStyle2[2] = 5;
  ws.GraphSettings = {1.5, 2.5, 0.5, 40, 90, -10, 5, "OK", "NO", "NO", "NO"};
  ws.m = ws.min = 43132.0;

  ws.Reset();

  EXPECT_EQ(ws.DeviceCount(), 0);
  for (const QStringList* list : {&ws.ListName1, &ws.ListName2, &ws.ListKoif1, &ws.Koif11, &ws.Koif12, &ws.Koif21,
                                  &ws.Koif22, &ws.ListTemp, &ws.ListTemp2, &ws.DeviceLabels, &ws.IntervalTexts})
    EXPECT_TRUE(list->isEmpty());
  EXPECT_EQ(ws.Check2, QStringList(500, "true"));
  EXPECT_EQ(ws.StrokaSt, 1);
  EXPECT_EQ(ws.globmin, 0);
  EXPECT_EQ(ws.globmax, 0);
  EXPECT_EQ(ws.m, 0);
  EXPECT_EQ(ws.min, 0);
  EXPECT_EQ(ws.LineColor1[1], Rgb(0, 0, 0));
  EXPECT_EQ(ws.MarkerStyle2[2], 0);
  EXPECT_EQ(ws.LoadDirectory, "/data/");

  const workspace::GraphSettingsRecord& g = ws.GraphSettings;
  EXPECT_EQ(g.Channel1Step, 0);
  EXPECT_EQ(g.Channel2Step, 0);
  EXPECT_EQ(g.VerticalGrid, "NO");
  EXPECT_EQ(g.TimeAuto, "OK");
  EXPECT_EQ(g.Channel1Auto, "OK");
  EXPECT_EQ(g.Channel2Auto, "OK");
  EXPECT_EQ(g.TimeStep, 0.5);
  EXPECT_EQ(g.Channel1Max, 40);
  EXPECT_EQ(g.Channel2Max, 90);
  EXPECT_EQ(g.Channel1Min, -10);
  EXPECT_EQ(g.Channel2Min, 5);

  // The next device is row 1 again, with the default names and coefficients.
  EXPECT_EQ(ws.AddDevice("/data/c.txt", Summary(43132.0, 43133.0)), 1);
  EXPECT_EQ(ws.ListName1, QStringList{"1/c.txt"});
  EXPECT_EQ(ws.ListName2, QStringList{"2/c.txt"});
}

TEST(Workspace, HoldsAtMostTwoHundredDevices) {
  workspace::Workspace ws;
  for (int i = 1; i <= workspace::Workspace::MaxDevices; ++i) {
    EXPECT_FALSE(ws.IsFull()) << "device " << i;
    ws.AddDevice(QString("/data/%1.txt").arg(i), Summary(43132.0, 43133.0));
  }
  EXPECT_TRUE(ws.IsFull());
  EXPECT_EQ(ws.SelectedForExport[200], 1);
  const QString message = workspace::Workspace::DeviceLimitMessage("/data/201.txt");
  EXPECT_TRUE(message.contains("/data/201.txt")) << message.toStdString();
  EXPECT_TRUE(message.contains("200")) << message.toStdString();
}

}  // namespace
