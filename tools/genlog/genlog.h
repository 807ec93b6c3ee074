// Generator of logger text files, as the logger reader programs save them:
// a header naming the device, its label and channels, then one data line per
// sample. Deterministic for a given seed.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace genlog {

enum class DeviceKind {
  Humidity,     // channel 2 is humidity, "%"
  Event,        // channel 2 records events, "(Есть)" / "(Нет)"
  Temperature,  // channel 2 is a second temperature, "°C"
  OneChannel,   // "Устройство - 21": temperature only, minute resolution
};

struct Options {
  DeviceKind kind = DeviceKind::Humidity;
  bool channel1Absent = false;     // "Канал температуры: отсутствует", no channel-1 field
  bool channel2Absent = false;     // "Канал данных: отсутствует", no channel-2 field
  bool alternativeHeader = false;  // data header "Значения температуры"
  bool limits = true;              // the six limit lines
  int shortLabelLines = 0;         // lines of five characters or fewer before the label
  std::string label = "Склад 3, стеллаж 2";  // UTF-8
  std::int64_t startSeconds = 0;             // first sample, seconds since 30.12.1899 00:00:00
  int intervalSeconds = 600;
  std::int64_t count = 300;  // number of data lines
  std::uint32_t seed = 1;
  bool utf8 = false;    // otherwise Windows-1251
  bool lfOnly = false;  // otherwise CR LF
};

// Writes a whole file. Raises std::runtime_error when the options do not
// make a file (e.g. both channels absent) or the text cannot be encoded.
void Write(const Options& options, std::ostream& out);

// Seconds since 30.12.1899 00:00:00 of a date and time.
std::int64_t Seconds(int year, int month, int day, int hour, int minute, int second);

// UTF-8 text in Windows-1251, through iconv.
std::string ToWindows1251(std::string_view utf8);

// Length in bytes of one data line of these options (line end included), for
// sizing files.
std::size_t TypicalLineSize(const Options& options);

}  // namespace genlog
