#include "workspace/workspace.h"

#include <QFileInfo>

namespace workspace {

namespace {

constexpr TColor Rgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }

struct DefaultCurveColours {
  TColor channel1, channel2;
};

// Rows 1..19.
constexpr DefaultCurveColours kDefaultCurveColours[] = {
    {Rgb(0, 0, 0), Rgb(0, 255, 255)},        // black / aqua
    {Rgb(128, 0, 0), Rgb(255, 0, 0)},        // maroon / red
    {Rgb(0, 128, 0), Rgb(166, 202, 240)},    // green / sky blue
    {Rgb(128, 128, 0), Rgb(192, 220, 192)},  // olive / money green
    {Rgb(0, 0, 128), Rgb(160, 160, 164)},    // navy / medium grey
    {Rgb(128, 0, 128), Rgb(255, 0, 255)},    // purple / fuchsia
    {Rgb(0, 128, 128), Rgb(0, 0, 255)},      // teal / blue
    {Rgb(128, 128, 128), Rgb(255, 255, 0)},  // grey / yellow
    {Rgb(192, 192, 192), Rgb(0, 255, 0)},    // silver / lime
    {Rgb(255, 0, 0), Rgb(255, 251, 240)},    // red / cream
    {Rgb(0, 255, 0), Rgb(192, 192, 192)},    // lime / silver
    {Rgb(255, 255, 0), Rgb(128, 128, 128)},  // yellow / grey
    {Rgb(0, 0, 255), Rgb(0, 128, 128)},      // blue / teal
    {Rgb(255, 0, 255), Rgb(128, 0, 128)},    // fuchsia / purple
    {Rgb(0, 255, 255), Rgb(0, 0, 128)},      // aqua / navy
    {Rgb(192, 220, 192), Rgb(128, 128, 0)},  // money green / olive
    {Rgb(166, 202, 240), Rgb(0, 128, 0)},    // sky blue / green
    {Rgb(255, 251, 240), Rgb(128, 0, 0)},    // cream / maroon
    {Rgb(160, 160, 164), Rgb(0, 0, 0)},      // medium grey / black
};

// Later rows take their two curves' colours from this palette in turn
// (channel 1, then channel 2): well-separated colours (mostly Kelly's
// colours of maximum contrast), so that rows 20 to 31 differ from each other.
constexpr TColor kLaterRowColours[] = {
    Rgb(0xBE, 0x00, 0x32), Rgb(0x00, 0x67, 0xA5), Rgb(0xF3, 0x84, 0x00), Rgb(0x00, 0x88, 0x56), Rgb(0x87, 0x56, 0x92),
    Rgb(0xA1, 0xCA, 0xF1), Rgb(0x88, 0x2D, 0x17), Rgb(0x8D, 0xB6, 0x00), Rgb(0xE6, 0x8F, 0xAC), Rgb(0x2B, 0x3D, 0x26),
    Rgb(0xFF, 0x14, 0x93), Rgb(0x33, 0x33, 0xFF), Rgb(0xC2, 0xB2, 0x80), Rgb(0x84, 0x84, 0x82), Rgb(0xB3, 0x44, 0x6C),
    Rgb(0xDC, 0xD3, 0x00), Rgb(0x7F, 0xFF, 0xD4), Rgb(0xE2, 0x58, 0x22), Rgb(0xF9, 0x93, 0x79), Rgb(0x00, 0xA3, 0xA3),
    Rgb(0x1F, 0x1F, 0x7A), Rgb(0x7A, 0x7A, 0x00), Rgb(0xD1, 0x2E, 0xD1), Rgb(0x5C, 0x3D, 0x00),
};

constexpr TColor kMarkerColour = Rgb(0, 0, 0);
constexpr TColor kMarkerBackground = Rgb(255, 255, 255);
constexpr int kMarkerSize = 2;

}  // namespace

Workspace::Workspace() { SetStartupDefaults(); }

void Workspace::SetStartupDefaults() {
  GraphSettings = GraphSettingsRecord{};
  globmin = globmax = 0;
  a = m = min = 0;
  StrokaSt = 1;
  ClearDeviceLists();
  SetColourAndMarkerDefaults();
}

void Workspace::Reset() {
  globmin = globmax = 0;
  m = min = 0;
  GraphSettings.Channel1Step = 0;
  GraphSettings.Channel2Step = 0;
  GraphSettings.Channel1Auto = "OK";
  GraphSettings.Channel2Auto = "OK";
  GraphSettings.TimeAuto = "OK";
  GraphSettings.VerticalGrid = "NO";
  ClearDeviceLists();
  StrokaSt = 1;
  SetColourAndMarkerDefaults();
}

void Workspace::ClearDeviceLists() {
  for (QStringList* list : {&FileNameList, &ListName1, &ListName2, &ListKoif1, &Koif11, &Koif12, &Koif21, &Koif22,
                            &ListTemp, &ListTemp2, &DeviceLabels, &IntervalTexts, &ListedAtStartup})
    list->clear();
  Channel1Present.clear();
  Channel2Present.clear();
  Check1 = QStringList(ChannelSwitches, "true");
  Check2 = QStringList(ChannelSwitches, "true");
  SelectedForExport.fill(0);
  ExportMarkTaken.fill(0);
}

int Workspace::AddDevice(const QString& path, const logfile::DeviceSummary& summary) {
  const int row = StrokaSt;
  const QString name = FileNameOf(path);
  FileNameList << path;
  ListName1 << "1/" + name;
  ListName2 << "2/" + name;
  ListKoif1 << "1";
  Koif11 << "1";
  Koif12 << "0";
  Koif21 << "1";
  Koif22 << "0";
  LoadDirectory = DirectoryOf(path);
  // A file without data lines leaves the bounds alone.
  if (summary.earliest != 0) WidenBounds(summary.earliest);
  if (summary.latest != 0) WidenBounds(summary.latest);
  DeviceLabels << summary.label;
  IntervalTexts << summary.firstTimeText + " - " + summary.lastTimeText;
  Channel1Present << (summary.channel1Present != "NO");
  Channel2Present << (summary.channel2Present != "NO");
  SelectedForExport[row] = 1;
  StrokaSt = row + 1;
  ListTemp << QString::number(row);
  ListTemp2 << summary.tag2;
  return row;
}

void Workspace::WidenBounds(double t) {
  if (globmin == 0) globmin = t;
  if (globmax == 0) globmax = t;
  if (t < globmin) globmin = t;
  if (t > globmax) globmax = t;
}

void Workspace::SwitchOffAbsentChannels(int row, const logfile::DeviceSummary& summary) {
  if (summary.channel1Present == "NO") Check1[row] = "false";
  if (summary.channel2Present == "NO") Check2[row] = "false";
}

bool Workspace::HasChannel(int row, int channel) const {
  const QList<bool>& present = channel == 1 ? Channel1Present : Channel2Present;
  return row >= 1 && row <= present.size() && present[row - 1];
}

QString Workspace::DeviceLimitMessage(const QString& path) {
  return QString::fromUtf8(
             "Файл %1 не загружен: в таблице уже %2 устройств, больше загрузить нельзя. "
             "Чтобы начать новый набор устройств, нажмите «Сброс».")
      .arg(path)
      .arg(MaxDevices);
}

QString Workspace::FileNameOf(const QString& path) { return QFileInfo(path).fileName(); }

QString Workspace::DirectoryOf(const QString& path) {
  QString directory = QFileInfo(path).absolutePath();
  if (!directory.endsWith('/')) directory += '/';
  return directory;
}

void Workspace::SetColourAndMarkerDefaults() {
  for (int row = 1; row <= ColourSlots; ++row) {
    const bool listed = row <= int(std::size(kDefaultCurveColours));
    const std::size_t later = listed ? 0 : 2 * std::size_t(row - 1 - int(std::size(kDefaultCurveColours)));
    constexpr std::size_t kPalette = std::size(kLaterRowColours);
    LineColor1[row] = listed ? kDefaultCurveColours[row - 1].channel1 : kLaterRowColours[later % kPalette];
    LineColor2[row] = listed ? kDefaultCurveColours[row - 1].channel2 : kLaterRowColours[(later + 1) % kPalette];
    MarkerStyle1[row] = MarkerStyle2[row] = 0;
    MarkerColor1[row] = MarkerColor2[row] = int(kMarkerColour);
    MarkerBack1[row] = MarkerBack2[row] = int(kMarkerBackground);
    MarkerSize1[row] = MarkerSize2[row] = kMarkerSize;
  }
}

}  // namespace workspace
