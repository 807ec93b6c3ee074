/*
 * Copies a device's settings into a DeviceSettings record and back. It also merges these with the
 * settings remembered from start-up. SettingsOf fills every optional field. ApplyDeviceSettings
 * gives each device the record with its path, taking only the fields present, and stores the whole
 * list in settingsAtStartup. DeviceSettingsToKeep reads that list back to carry over the settings
 * of listed files that did not load.
 */
#include "workspace/device_settings.h"

#include "workspace/workspace.h"

#include <QHash>
#include <QSet>

namespace workspace {

DeviceSettings SettingsOf(const Device& device) {
  DeviceSettings kept;
  kept.path = device.path;
  for (std::size_t channel = 0; channel < 2; ++channel) {
    const DeviceChannel& from = device.channels[channel];
    ChannelSettings& to = kept.channels[channel];
    to.curveName = from.curveName;
    to.lineColour = from.lineColour;
    to.marker = from.marker;
    to.factor = from.factor;
    to.offset = from.offset;
    to.on = from.on;
  }
  kept.smoothing = device.smoothing;
  kept.exportMark = device.exportMark;
  return kept;
}

namespace {

// Only the fields the record has are copied; an absent field leaves the device's current value.
void Apply(Device& device, const DeviceSettings& kept) {
  for (std::size_t channel = 0; channel < 2; ++channel) {
    const ChannelSettings& from = kept.channels[channel];
    DeviceChannel& to = device.channels[channel];
    if (from.curveName) to.curveName = *from.curveName;
    if (from.lineColour) to.lineColour = *from.lineColour;
    if (from.marker) to.marker = *from.marker;
    if (from.factor) to.factor = *from.factor;
    if (from.offset) to.offset = *from.offset;
    // A channel ends up on only when the record says on and the file has the channel. A kept "on"
    // for an absent channel therefore still leaves it off.
    if (from.on) to.on = *from.on && to.present;
  }
  if (kept.smoothing) device.smoothing = *kept.smoothing;
  if (kept.exportMark) device.exportMark = *kept.exportMark;
}

}  // namespace

void ApplyDeviceSettings(Workspace& workspace, const std::vector<DeviceSettings>& kept) {
  QHash<QString, const DeviceSettings*> byPath;
  for (const DeviceSettings& settings : kept)
    if (!byPath.contains(settings.path)) byPath.insert(settings.path, &settings);
  for (Device& device : workspace.devices)
    if (const DeviceSettings* settings = byPath.value(device.path)) Apply(device, *settings);
  // The full list is stored so that DeviceSettingsToKeep can find the records of listed files that
  // are not loaded.
  workspace.settingsAtStartup = kept;
}

std::vector<DeviceSettings> DeviceSettingsToKeep(const Workspace& workspace) {
  std::vector<DeviceSettings> kept;
  QSet<QString> loaded;
  for (const Device& device : workspace.devices) {
    kept.push_back(SettingsOf(device));
    loaded.insert(device.path);
  }
  // Without a start-up list, only the loaded devices' settings are kept.
  if (workspace.listedAtStartup.isEmpty()) return kept;
  const QSet<QString> listed(workspace.listedAtStartup.begin(), workspace.listedAtStartup.end());
  for (const DeviceSettings& settings : workspace.settingsAtStartup)
    if (listed.contains(settings.path) && !loaded.contains(settings.path)) {
      kept.push_back(settings);
      loaded.insert(settings.path);
    }
  return kept;
}

}  // namespace workspace
