/*
 * Holds the program's device list, the time bounds over all loaded devices and the chart settings,
 * and gives each new device its default names and curve colours. AddDevice is the one path that
 * appends: it builds a Device from a load-time summary, takes the new row's index as its colour
 * slot, widens earliest/latest and records the file's directory. Reset and SetStartupDefaults both
 * end in ClearDevices, which also drops the start-up file list and its stored settings and turns
 * the "for all devices" switches back on. The two differ only in how much of the graph settings
 * they restore. The colour tables and path helpers are static and depend on no workspace state.
 */
#include "workspace/workspace.h"

#include <QFileInfo>

namespace workspace {

namespace {

// Packs red into the low byte, green into the next and blue into the third, so Rgb(128, 0, 0) is
// 128 and Rgb(0, 0, 128) is 128 << 16.
constexpr RgbColour Rgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }

// One row per device: the starting colours of its channel 1 and channel 2 curves.
struct DefaultCurveColours {
  RgbColour channel1, channel2;
};

// Devices 0..18.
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
    {Rgb(255, 0, 0), Rgb(255, 128, 0)},      // red / orange
    {Rgb(0, 255, 0), Rgb(192, 192, 192)},    // lime / silver
    {Rgb(255, 255, 0), Rgb(128, 128, 128)},  // yellow / grey
    {Rgb(0, 0, 255), Rgb(0, 128, 128)},      // blue / teal
    {Rgb(255, 0, 255), Rgb(128, 0, 128)},    // fuchsia / purple
    {Rgb(0, 255, 255), Rgb(0, 0, 128)},      // aqua / navy
    {Rgb(192, 220, 192), Rgb(128, 128, 0)},  // money green / olive
    {Rgb(166, 202, 240), Rgb(0, 128, 0)},    // sky blue / green
    {Rgb(255, 128, 0), Rgb(128, 0, 0)},      // orange / maroon
    {Rgb(160, 160, 164), Rgb(0, 0, 0)},      // medium grey / black
};

// Later devices take their two curves' colours from this palette in turn
// (channel 1, then channel 2): well-separated colours (mostly Kelly's
// colours of maximum contrast), so that devices 19 to 30 differ from each other.
constexpr RgbColour kLaterRowColours[] = {
    Rgb(0xBE, 0x00, 0x32), Rgb(0x00, 0x67, 0xA5), Rgb(0xF3, 0x84, 0x00), Rgb(0x00, 0x88, 0x56), Rgb(0x87, 0x56, 0x92),
    Rgb(0xA1, 0xCA, 0xF1), Rgb(0x88, 0x2D, 0x17), Rgb(0x8D, 0xB6, 0x00), Rgb(0xE6, 0x8F, 0xAC), Rgb(0x2B, 0x3D, 0x26),
    Rgb(0xFF, 0x14, 0x93), Rgb(0x33, 0x33, 0xFF), Rgb(0xC2, 0xB2, 0x80), Rgb(0x84, 0x84, 0x82), Rgb(0xB3, 0x44, 0x6C),
    Rgb(0xDC, 0xD3, 0x00), Rgb(0x7F, 0xFF, 0xD4), Rgb(0xE2, 0x58, 0x22), Rgb(0xF9, 0x93, 0x79), Rgb(0x00, 0xA3, 0xA3),
    Rgb(0x1F, 0x1F, 0x7A), Rgb(0x7A, 0x7A, 0x00), Rgb(0xD1, 0x2E, 0xD1), Rgb(0x5C, 0x3D, 0x00),
};

}  // namespace

Workspace::Workspace() { SetStartupDefaults(); }

void Workspace::SetStartupDefaults() {
  // Replaces every graph setting, the time step and the fixed axis limits included, whereas Reset
  // keeps those.
  graph = GraphSettings{};
  earliest = latest = 0;
  ClearDevices();
}

// Restores only the automatic-axis flags, the axis steps and the grid, so a fixed time step and
// fixed axis limits survive a reset; loadDirectory, labelLines and supportMail are left untouched
// here.
void Workspace::Reset() {
  earliest = latest = 0;
  graph.channel1Step = 0;
  graph.channel2Step = 0;
  graph.channel1Auto = true;
  graph.channel2Auto = true;
  graph.timeAuto = true;
  graph.verticalGrid = false;
  ClearDevices();
}

void Workspace::ClearDevices() {
  devices.clear();
  listedAtStartup.clear();
  settingsAtStartup.clear();
  panelDevice = dialogDevice = 0;
  // A device loaded after a clear starts with both channels on again, whatever the "for all
  // devices" switches last said.
  newDevicesOn = {true, true};
}

int Workspace::AddDevice(const QString& path, const logfile::DeviceSummary& summary) {
  // The count is taken before push_back, so it is the index the new device gets and the slot
  // DefaultLineColour uses: the first device gets 0.
  const int index = DeviceCount();
  const QString name = FileNameOf(path);
  Device device;
  device.path = path;
  device.label = summary.label;
  device.interval = summary.firstTimeText + " - " + summary.lastTimeText;
  device.dataTag = summary.tag2;
  for (int channel : {1, 2}) {
    DeviceChannel& c = device.Channel(channel);
    c.present = channel == 1 ? summary.channel1Present : summary.channel2Present;
    // Channel 1 reads element 0 and channel 2 element 1 of the switches, so a device loaded after
    // channel 1 was switched off for all devices starts with it off.
    c.on = newDevicesOn[std::size_t(channel - 1)];
    // Names the curve by channel and bare file name, so "/data/a.txt" gives "1/a.txt" and
    // "2/a.txt".
    c.curveName = QString::number(channel) + "/" + name;
    c.lineColour = DefaultLineColour(index, channel);
  }
  devices.push_back(device);
  // Each added device moves loadDirectory, so after a multi-file load it points at the last file's
  // directory.
  loadDirectory = DirectoryOf(path);
  // A file without data lines leaves the bounds alone.
  if (summary.earliest != 0) WidenBounds(summary.earliest);
  if (summary.latest != 0) WidenBounds(summary.latest);
  return index;
}

// 0 stands for an unset bound, so the first time seen sets both bounds; after that a bound only
// moves outward. For example, t = 5 on empty bounds gives 5..5, and a later t = 3 gives 3..5.
void Workspace::WidenBounds(double t) {
  if (earliest == 0) earliest = t;
  if (latest == 0) latest = t;
  if (t < earliest) earliest = t;
  if (t > latest) latest = t;
}

// Only switches off; a channel the summary marks present keeps whatever setting it already has.
// The index must be a valid device.
void Workspace::SwitchOffAbsentChannels(int index, const logfile::DeviceSummary& summary) {
  Device& device = devices[std::size_t(index)];
  if (!summary.channel1Present) device.Channel(1).on = false;
  if (!summary.channel2Present) device.Channel(2).on = false;
}

// Tests HasDevice first, so an out-of-range index gives false instead of indexing past the vector.
bool Workspace::HasChannel(int index, int channel) const {
  return HasDevice(index) && devices[std::size_t(index)].Channel(channel).present;
}

QStringList Workspace::FilePaths() const {
  QStringList paths;
  for (const Device& device : devices) paths << device.path;
  return paths;
}

QStringList Workspace::Intervals() const {
  QStringList intervals;
  for (const Device& device : devices) intervals << device.interval;
  return intervals;
}

// Devices 0 to 18 take the fixed pairs. After that each device takes the next two palette entries,
// channel 1 first, wrapping every 24 entries. Example: device 19 channel 1 gives later = 0, device
// 20 channel 2 gives later = 3, and device 31 channel 1 gives later = 24, which wraps back to
// entry 0.
RgbColour Workspace::DefaultLineColour(int index, int channel) {
  constexpr int kListed = int(std::size(kDefaultCurveColours));
  if (index < kListed)
    return channel == 1 ? kDefaultCurveColours[index].channel1 : kDefaultCurveColours[index].channel2;
  constexpr std::size_t kPalette = std::size(kLaterRowColours);
  const std::size_t later = 2 * std::size_t(index - kListed) + std::size_t(channel - 1);
  return kLaterRowColours[later % kPalette];
}

QString Workspace::DeviceLimitMessage(const QString& path) {
  // Builds the refusal text from the file's path and MaxDevices, and tells the user to press Reset
  // to start a new set of devices.
  return QString::fromUtf8(
             "Файл %1 не загружен: в таблице уже %2 устройств, больше загрузить нельзя. "
             "Чтобы начать новый набор устройств, нажмите «Сброс».")
      .arg(path)
      .arg(MaxDevices);
}

QString Workspace::FileNameOf(const QString& path) { return QFileInfo(path).fileName(); }

// absolutePath already ends in '/' only for the root, as "/a.txt" gives "/"; the check keeps that
// case from becoming "//".
QString Workspace::DirectoryOf(const QString& path) {
  QString directory = QFileInfo(path).absolutePath();
  if (!directory.endsWith('/')) directory += '/';
  return directory;
}

}  // namespace workspace
