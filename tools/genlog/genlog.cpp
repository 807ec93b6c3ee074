/*
 * Generates a deterministic logger text file: a header describing the device and its channels,
 * then one timestamped data line per sample. Timestamps are seconds counted from 30.12.1899 and
 * are converted to calendar fields through a day-number algorithm. SampleSource produces the
 * readings from a daily cycle plus random walks seeded by Options::seed. Because the header's
 * excursion counts need the samples before any data line is written, the same generator is run
 * twice from the same seed. Sink buffers the lines, converts them to Windows-1251 unless UTF-8 is
 * requested, and writes them in blocks; Flush must be called last.
 */
#include "genlog/genlog.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <iconv.h>
#include <random>
#include <stdexcept>
#include <vector>

namespace genlog {
namespace {

constexpr std::int64_t SecondsPerDay = 86400;
constexpr std::int64_t DaysFrom1899To1970 = 25569;
constexpr double Pi = 3.14159265358979323846;

// A calendar date and time of day.
struct Civil {
  int year, month, day, hour, minute, second;
};

// Calendar date of a day number counted from 01.01.1970 (proleptic Gregorian).
void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  std::int64_t doe = z - era * 146097;
  std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  std::int64_t mp = (5 * doy + 2) / 153;
  d = int(doy - (153 * mp + 2) / 5 + 1);
  m = int(mp < 10 ? mp + 3 : mp - 9);
  y = int(yoe + era * 400 + (m <= 2));
}

std::int64_t DaysFromCivil(int y, int m, int d) {
  // The inverse of CivilFromDays: January and February count as months of the previous March-based
  // year.
  y -= m <= 2;
  std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  std::int64_t yoe = y - era * 400;
  std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

Civil ToCivil(std::int64_t seconds) {
  // Division truncates toward zero, so negative seconds leave a negative remainder that is moved
  // into the previous day; for example, -1 gives days 0 and rest -1, which becomes day -1 at
  // 23:59:59.
  std::int64_t days = seconds / SecondsPerDay;
  std::int64_t rest = seconds % SecondsPerDay;
  if (rest < 0) {
    rest += SecondsPerDay;
    --days;
  }
  Civil c{};
  // The day number counts from 1899 but CivilFromDays counts from 1970, so the offset is removed
  // here.
  CivilFromDays(days - DaysFrom1899To1970, c.year, c.month, c.day);
  c.hour = int(rest / 3600);
  c.minute = int(rest / 60 % 60);
  c.second = int(rest % 60);
  return c;
}

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Output is cut at 255 bytes: vsnprintf returns the untruncated length, so it is clamped to the
// bytes actually stored, and a negative result yields an empty string.
std::string Format(const char* format, ...) {
  char buffer[256];
  va_list args;
  va_start(args, format);
  int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return std::string(buffer, std::size_t(n < 0 ? 0 : std::min<int>(n, sizeof buffer - 1)));
}

// "16/12/2026 10:00:00" or, at minute resolution, "16/12/2026 10:00".
std::string SampleTime(std::int64_t seconds, bool minutes) {
  Civil c = ToCivil(seconds);
  return minutes ? Format("%02d/%02d/%04d %02d:%02d", c.day, c.month, c.year, c.hour, c.minute)
                 : Format("%02d/%02d/%04d %02d:%02d:%02d", c.day, c.month, c.year, c.hour, c.minute, c.second);
}

std::string StampWithDots(std::int64_t seconds) {
  Civil c = ToCivil(seconds);
  return Format("%02d.%02d.%04d %02d:%02d:%02d", c.day, c.month, c.year, c.hour, c.minute, c.second);
}

// One sample of both channels.
struct Sample {
  double temperature;
  double data;  // humidity in %, second temperature, or 0/1 for an event
};

// Daily cycle plus a random walk, quantised like the loggers' converters.
class SampleSource {
public:
  // Keeps a reference to the options, which must outlive the source. Two sources with the same
  // seed fed the same timestamps give identical samples, which CountExcursions relies on.
  SampleSource(const Options& o) : o_(o), rng_(o.seed) {}

  Sample Next(std::int64_t seconds) {
    // The phase is zero at midnight, so sin(phase - Pi/2) is -1 then and +1 at noon: the base
    // temperature swings from 14 to 22 °C, and humidity the other way, from 63 % to 47 %, each
    // shifted by its walk.
    double phase = 2 * Pi * double(seconds % SecondsPerDay) / SecondsPerDay;
    walk1_ = Clamp(walk1_ + Noise() * 0.3, -6, 6);
    walk2_ = Clamp(walk2_ + Noise() * 1.5, -25, 25);
    double t = 18.0 + 4.0 * std::sin(phase - Pi / 2) + walk1_;
    // Quantised to 1/16 °C, for example 18.03 * 16 = 288.48, which rounds to 288 and gives 18.0.
    Sample s{std::round(t * 16) / 16, 0};
    switch (o_.kind) {
      case DeviceKind::Humidity:
        s.data = std::round(Clamp(55.0 - 8.0 * std::sin(phase - Pi / 2) + walk2_, 3, 99) * 10) / 10;
        break;
      case DeviceKind::Temperature:
        s.data = std::round((t - 3.0 + Noise() * 0.5) * 16) / 16;
        break;
      case DeviceKind::Event:
        // Each sample flips the event state with probability 0.04, so events come as runs of 0 and
        // 1.
        if (Uniform() < 0.04) event_ = !event_;
        s.data = event_ ? 1 : 0;
        break;
      // The data field stays 0 and DataLine never prints it for this kind.
      case DeviceKind::OneChannel:
        break;
    }
    return s;
  }

private:
  // Divides the 32-bit output by 2^32, giving a value in [0, 1); Noise centres this on zero.
  double Uniform() { return rng_() / 4294967296.0; }
  double Noise() { return Uniform() - 0.5; }
  static double Clamp(double v, double lo, double hi) { return v < lo ? lo : v > hi ? hi : v; }

  const Options& o_;
  std::mt19937 rng_;
  double walk1_ = 0, walk2_ = 0;
  bool event_ = false;
};

// A one-channel device never has a data channel, whatever channel2Absent says.
bool HasDataChannel(const Options& o) { return o.kind != DeviceKind::OneChannel && !o.channel2Absent; }
bool HasTemperature(const Options& o) { return !o.channel1Absent; }

struct Limits {
  double upper, lower;
  const char* format;  // of a limit value with its unit
};

const Limits TemperatureLimits{22.0, 15.0, "%.1f °C"};

// The default covers Event and OneChannel, whose data values are only 0 or 1, so they never lie
// outside these limits and their excursion count is always 0.
Limits DataLimits(DeviceKind kind) {
  switch (kind) {
    case DeviceKind::Humidity:
      return {70.0, 40.0, "%.1f %%"};
    case DeviceKind::Temperature:
      return {19.0, 12.0, "%.1f °C"};
    default:
      return {1.0, 0.0, "%.0f"};
  }
}

std::string DataField(DeviceKind kind, double value) {
  switch (kind) {
    case DeviceKind::Humidity:
      return Format("%.1f %%", value);
    case DeviceKind::Temperature:
      return Format("%.2f °C", value);
    default:
      return value != 0 ? "1 (Есть)" : "0 (Нет)";
  }
}

std::string DataLine(const Options& o, std::int64_t seconds, const Sample& s) {
  // One-channel lines drop the seconds, which is why Check requires minute-aligned start and
  // interval for that kind.
  std::string line = " " + SampleTime(seconds, o.kind == DeviceKind::OneChannel) + " - ";
  if (HasTemperature(o)) line += Format("%.2f °C", s.temperature);
  if (HasDataChannel(o)) {
    if (HasTemperature(o)) line += "  ";
    line += DataField(o.kind, s.data);
  }
  return line;
}

const char* DeviceDescription(DeviceKind kind) {
  switch (kind) {
    case DeviceKind::Humidity:
      return "Устройство - 41 Регистратор температуры и влажности";
    case DeviceKind::Event:
      return "Устройство - 43 Регистратор температуры и событий";
    case DeviceKind::Temperature:
      return "Устройство - 42 Регистратор двух температур";
    default:
      return "Устройство - 21 Регистратор температуры";
  }
}

const char* DataChannelLine(DeviceKind kind) {
  switch (kind) {
    case DeviceKind::Humidity:
      return "Канал данных (): разрешение 0.04";
    case DeviceKind::Event:
      return "Канал данных (): вход событий";
    default:
      return "Канал данных (): выносной датчик, разрешение 0.0625";
  }
}

// Counts the samples beyond the limits of each channel.
void CountExcursions(const Options& o, int& temperature, int& data) {
  // Runs the full generator once just for the counts, so a file costs two passes over the samples,
  // even when the limit lines are left out.
  temperature = data = 0;
  SampleSource source(o);
  Limits dl = DataLimits(o.kind);
  for (std::int64_t i = 0; i < o.count; ++i) {
    Sample s = source.Next(o.startSeconds + i * o.intervalSeconds);
    temperature += s.temperature > TemperatureLimits.upper || s.temperature < TemperatureLimits.lower;
    data += s.data > dl.upper || s.data < dl.lower;
  }
}

std::vector<std::string> HeaderLines(const Options& o) {
  std::vector<std::string> lines;
  // The serial comes from a separate generator with a modified seed, so it changes with the seed
  // but draws nothing from the sample stream.
  std::uint32_t serial = std::mt19937(o.seed ^ 0x5EEDu)();
  lines.push_back(Format("%s, номер %08X0000%02X", DeviceDescription(o.kind), serial,
                         o.kind == DeviceKind::OneChannel ? 0x21 : 0x41));
  lines.push_back("Ярлык:");
  static const char* const shortLines[] = {"", "Кл.4", "---", "12345", "№ 7"};
  // Cycles through the five short lines, so a count of 7 repeats the first two.
  for (int i = 0; i < o.shortLabelLines; ++i) lines.push_back(shortLines[i % 5]);
  lines.push_back(o.label);
  // Timestamp of the last sample, or the start when there are no samples; the read and save stamps
  // are fixed offsets after it.
  std::int64_t end = o.startSeconds + (o.count > 0 ? (o.count - 1) * o.intervalSeconds : 0);
  lines.push_back("Данные считаны " + StampWithDots(end + 312) + " программой чтения, версия 3.2");
  lines.push_back("Данные сохранены " + StampWithDots(end + 345));
  lines.push_back("Начало регистрации: " + StampWithDots(o.startSeconds));
  // Whole minutes print in minutes, for example 600 as "10 мин", while 90 prints as "90 с".
  lines.push_back(o.intervalSeconds % 60 == 0 ? Format("Интервал регистрации: %d мин", o.intervalSeconds / 60)
                                              : Format("Интервал регистрации: %d с", o.intervalSeconds));
  lines.push_back(Format("Количество отсчётов: %lld", static_cast<long long>(o.count)));
  int tempExcursions, dataExcursions;
  CountExcursions(o, tempExcursions, dataExcursions);
  if (HasTemperature(o)) {
    lines.push_back("Канал температуры (°C): разрешение 0.0625");
    if (o.limits) {
      lines.push_back("Верхний температурный предел: " + Format(TemperatureLimits.format, TemperatureLimits.upper));
      lines.push_back("Нижний  температурный предел: " + Format(TemperatureLimits.format, TemperatureLimits.lower));
      lines.push_back(Format("Выходы за температурные пределы: %d", tempExcursions));
    }
  } else {
    lines.push_back("Канал температуры: отсутствует");
  }
  if (o.kind != DeviceKind::OneChannel) {
    if (o.channel2Absent) {
      lines.push_back("Канал данных: отсутствует");
    } else {
      lines.push_back(DataChannelLine(o.kind));
      if (o.limits) {
        Limits dl = DataLimits(o.kind);
        lines.push_back("Верхний предел канала данных: " + Format(dl.format, dl.upper));
        lines.push_back("Нижний предел канала данных: " + Format(dl.format, dl.lower));
        lines.push_back(Format("Выходы за пределы канала данных: %d", dataExcursions));
      }
    }
  }
  lines.push_back("");
  lines.push_back(o.alternativeHeader ? "Значения температуры" : "Значения измеренных величин:");
  return lines;
}

void Check(const Options& o) {
  // Runs before anything is written, so invalid options produce no partial output.
  if (o.channel1Absent && !HasDataChannel(o)) throw std::runtime_error("a logger file needs at least one channel");
  if (o.count < 0) throw std::runtime_error("the sample count cannot be negative");
  if (o.intervalSeconds <= 0) throw std::runtime_error("the interval must be positive");
  if (o.kind == DeviceKind::OneChannel && o.intervalSeconds % 60 != 0)
    throw std::runtime_error("a one-channel device records whole minutes: the interval must be a multiple of 60 s");
  if (o.kind == DeviceKind::OneChannel && o.startSeconds % 60 != 0)
    throw std::runtime_error("a one-channel device records whole minutes: the start must have no seconds");
}

class Sink {
public:
  Sink(const Options& o, std::ostream& out) : o_(o), out_(out) {}

  void Line(const std::string& text) {
    chunk_ += text;
    chunk_ += o_.lfOnly ? "\n" : "\r\n";
    // Chunks end only at line ends, so a multi-byte UTF-8 sequence is never split between two
    // conversions.
    if (chunk_.size() >= 1 << 16) Flush();
  }

  void Flush() {
    if (chunk_.empty()) return;
    // Each chunk is converted separately; a character with no Windows-1251 form throws here, after
    // earlier chunks may already have been written.
    std::string bytes = o_.utf8 ? chunk_ : ToWindows1251(chunk_);
    out_.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out_) throw std::runtime_error("writing the file failed");
    chunk_.clear();
  }

private:
  const Options& o_;
  std::ostream& out_;
  std::string chunk_;
};

}  // namespace

std::int64_t Seconds(int year, int month, int day, int hour, int minute, int second) {
  return (DaysFromCivil(year, month, day) + DaysFrom1899To1970) * SecondsPerDay + hour * 3600 + minute * 60 + second;
}

std::string ToWindows1251(std::string_view utf8) {
  iconv_t cd = iconv_open("WINDOWS-1251", "UTF-8");
  if (cd == iconv_t(-1)) throw std::runtime_error("iconv cannot convert to WINDOWS-1251");
  // Windows-1251 uses one byte per character and UTF-8 at least one, so an output buffer of the
  // input's size is always large enough.
  std::string out(utf8.size(), '\0');
  char* in = const_cast<char*>(utf8.data());
  char* outp = out.data();
  std::size_t inLeft = utf8.size(), outLeft = out.size();
  std::size_t rc = iconv(cd, &in, &inLeft, &outp, &outLeft);
  // Closed before any throw so the descriptor is released on both paths; on failure the message
  // quotes up to 40 bytes from where conversion stopped.
  iconv_close(cd);
  if (rc == std::size_t(-1))
    throw std::runtime_error("text cannot be written in Windows-1251: " +
                             std::string(utf8.substr(utf8.size() - inLeft, 40)));
  out.resize(out.size() - outLeft);
  return out;
}

std::size_t TypicalLineSize(const Options& o) {
  // Uses fixed sample values, so real lines can differ in length; for a humidity device in
  // Windows-1251 with CR LF the line is 39 bytes plus 2, or 41, while in UTF-8 the degree sign
  // takes two bytes, giving 42.
  std::string line = DataLine(o, o.startSeconds, Sample{21.5, 45.0});
  std::string bytes = o.utf8 ? line : ToWindows1251(line);
  return bytes.size() + (o.lfOnly ? 1 : 2);
}

void Write(const Options& o, std::ostream& out) {
  Check(o);
  Sink sink(o, out);
  for (const auto& line : HeaderLines(o)) sink.Line(line);
  // A fresh source with the same seed replays exactly the samples counted for the header.
  SampleSource source(o);
  for (std::int64_t i = 0; i < o.count; ++i) {
    std::int64_t seconds = o.startSeconds + i * o.intervalSeconds;
    sink.Line(DataLine(o, seconds, source.Next(seconds)));
  }
  // Writes the last partial chunk; without it a file below 64 KiB would stay empty.
  sink.Flush();
}

}  // namespace genlog
