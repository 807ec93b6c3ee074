// One loaded logger: its file, what the load-time scan found in it, and the
// user's settings of its two channels and of its export mark.
#pragma once

#include "workspace/colour.h"

#include <QString>
#include <array>
#include <cstdint>

namespace workspace {

// Why a device cannot take part in the export just now.
enum ExportMarkTakenReason : std::uint8_t {
  OutsideRange = 1,  // its interval lies outside the visualised range
  ChannelsOff = 2,   // both of its channels are switched off
};

struct Marker {
  int shape = 0;  // 1-9; 0 = no marker
  RgbColour colour = 0x000000;
  RgbColour background = 0xFFFFFF;
  int size = 2;
};

// One channel of a device: channel 1 is the temperature, channel 2 the data channel.
struct DeviceChannel {
  bool present = true;  // the device's file has this channel
  bool on = true;       // its switch: the curve is drawn and exported
  QString curveName;    // "1/" or "2/" and the file name unless the user renamed it
  RgbColour lineColour = 0;
  Marker marker;
  // The linear correction value * factor + offset, as the user typed the two
  // numbers (the export reads them, and quotes them when they are wrong).
  QString factor = QStringLiteral("1");
  QString offset = QStringLiteral("0");
};

// The numbers the user types for a device, each as its message names it:
// channel 2's smoothing "Коэффициент сглаживания", channel 1's correction
// value * a + b, channel 2's value * c + d.
enum class Coefficient { Smoothing, A, B, C, D };

struct Device {
  QString path;      // the logger file
  QString label;     // grid column "Ярлык"
  QString interval;  // first + " - " + last sample time (grid column "Интервал регистрации")
  QString dataTag;   // comparison tag of channel 2, "false" without one
  std::array<DeviceChannel, 2> channels;
  QString smoothing = QStringLiteral("1");  // channel 2's smoothing coefficient as typed
  bool exportMark = true;                   // "X": the device takes part in the export
  // Why the grid's refresh took the export mark away (ExportMarkTakenReason
  // bits); 0 while the user's own choice stands. The mark comes back once
  // the reasons have gone.
  std::uint8_t markTaken = 0;

  // Channel 1 or 2.
  DeviceChannel& Channel(int number) { return channels[std::size_t(number - 1)]; }
  const DeviceChannel& Channel(int number) const { return channels[std::size_t(number - 1)]; }

  // A coefficient as typed.
  QString& Text(Coefficient which) {
    switch (which) {
      case Coefficient::A:
        return channels[0].factor;
      case Coefficient::B:
        return channels[0].offset;
      case Coefficient::C:
        return channels[1].factor;
      case Coefficient::D:
        return channels[1].offset;
      case Coefficient::Smoothing:
        break;
    }
    return smoothing;
  }
  const QString& Text(Coefficient which) const { return const_cast<Device*>(this)->Text(which); }
};

}  // namespace workspace
