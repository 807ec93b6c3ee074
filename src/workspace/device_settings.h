// What the settings file keeps of one device between runs: the user's
// settings of its channels and its export mark, keyed by the device's file.
#pragma once

#include "workspace/device.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace workspace {

class Workspace;

// Each value is there when the settings file had its line; a device takes
// only those and keeps its defaults for the rest.
struct ChannelSettings {
  std::optional<QString> curveName;
  std::optional<RgbColour> lineColour;
  std::optional<Marker> marker;
  std::optional<QString> factor, offset;  // as typed
  std::optional<bool> on;
};

struct DeviceSettings {
  QString path;  // the device's file
  std::array<ChannelSettings, 2> channels;
  std::optional<QString> smoothing;  // as typed
  std::optional<bool> exportMark;
};

// Every setting of the device.
DeviceSettings SettingsOf(const Device& device);

// Gives each device the settings kept for its file (the same path, as
// loading compares paths); a device without any keeps its defaults, and
// settings of a file no device holds are passed over. A channel the file
// lacks stays off whatever was kept.
void ApplyDeviceSettings(Workspace& workspace, const std::vector<DeviceSettings>& kept);

// What the settings file keeps: the settings of every device, then, while
// the files listed at start-up stay listed, those kept for the listed files
// that are not loaded.
std::vector<DeviceSettings> DeviceSettingsToKeep(const Workspace& workspace);

}  // namespace workspace
