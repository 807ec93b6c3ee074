// One device's three data columns: the sample times inside the visualised
// range as date-time texts, channel-1 values with T = a*t + b, and channel-2
// values with M = c*m + d, the optional scaling to per cent of the maximum
// and the smoothing. Every computed value is a value text (number_text.h)
// and every next stage reads the rounded text back.
#pragma once

#include "export/export_file.h"
#include "export/export_locale.h"
#include "export/visualised_range.h"

#include <QList>
#include <QString>
#include <QStringList>

struct DeviceChannelSettings {
  bool channel1On = true;  // Check1 of the row is "true"
  bool channel2On = true;  // Check2 of the row is "true"
  QString a = "1", b = "0";          // channel 1, as typed
  QString c = "1", d = "0";          // channel 2, as typed
  QString smoothing = "1";           // k of s(i) = k*x(i) + (1 - k)*s(i-1)
  bool relative = false;             // "Относительный, %"
  bool keepNumbers = false;          // also hand out the numbers (DeviceColumns below)
};

struct DeviceColumns {
  QStringList dateTexts;      // one per kept line
  QStringList channel1Texts;  // one per kept line when channel 1 is present and on, else empty
  QStringList channel2Texts;  // one per kept line when channel 2 is present and on, else empty

  // Only with keepNumbers: the kept lines' sample times (day counts), the
  // numbers the value texts stand for, and each kept line's index in the
  // file's data lines.
  QList<double> times, channel1Values, channel2Values;
  QList<int> dataLineIndices;
};

// Raises ExportError naming the file, the line and what is wrong: a sample
// time that is not a date and time, a value that is not a number, a line
// without a channel-2 value, a coefficient that is not a number.
DeviceColumns BuildDeviceColumns(const QString& path, const ExportFileContent& file, const VisualisedRange& range,
                                 const DeviceChannelSettings& settings, const ExportLocale& locale);
