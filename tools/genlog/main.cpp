// tervika-genlog: writes a logger text file of the chosen kind.
#include "genlog/genlog.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

namespace {

// Shown both for errors, after the message, and for --help.
const char Usage[] =
    "Usage: tervika-genlog [options] [-o FILE]\n"
    "Writes a logger text file (Windows-1251, CR LF) to FILE or standard output.\n"
    "  --kind KIND             humidity (default), event, temperature (second temperature\n"
    "                          channel) or one-channel (\"Устройство - 21\", minute resolution)\n"
    "  --no-channel1           temperature channel \"отсутствует\"\n"
    "  --no-channel2           data channel \"отсутствует\"\n"
    "  --alt-header            data header \"Значения температуры\"\n"
    "  --short-label-lines N   N lines of five characters or fewer before the label\n"
    "  --no-limits             leave out the six limit lines\n"
    "  --label TEXT            the device's label (default \"Склад 3, стеллаж 2\")\n"
    "  --start \"DD/MM/YYYY hh:mm:ss\"   first sample (default 01/12/2026 00:00:00)\n"
    "  --interval SECONDS      time between samples; suffix m or h for minutes or hours (default 10m)\n"
    "  --count N               number of samples (default 300)\n"
    "  --size BYTES            about this many bytes instead of --count; suffix K, M or G\n"
    "  --seed N                random seed (default 1)\n"
    "  --utf8                  write UTF-8 instead of Windows-1251\n"
    "  --lf                    end lines with LF instead of CR LF\n";

// Exits with 2 for command-line errors, while failures inside the try block in main return 1.
[[noreturn]] void Fail(const std::string& message) {
  std::cerr << "tervika-genlog: " << message << "\n" << Usage;
  std::exit(2);
}

long long Number(const std::string& text, const std::string& option) {
  try {
    std::size_t used = 0;
    // stoll throws on text without digits or on overflow; comparing the used length with the size
    // also rejects trailing characters, such as "10x".
    long long value = std::stoll(text, &used);
    if (used == text.size()) return value;
  } catch (const std::exception&) {
  }
  // Reached only when parsing failed; Fail never returns, so no value is needed.
  Fail("not a whole number for " + option + ": " + text);
}

// A number with an optional unit suffix, each suffix worth the given multiple.
long long Scaled(std::string text, const std::string& option, const std::string& suffixes, const long long* multiples) {
  long long multiple = 1;
  if (!text.empty()) {
    // Only the last character is tested and the match is case-sensitive, so "10m" gives 10 * 60 =
    // 600, while "10M" for an interval fails as a number.
    auto at = suffixes.find(text.back());
    if (at != std::string::npos) {
      multiple = multiples[at];
      text.pop_back();
    }
  }
  return Number(text, option) * multiple;
}

std::int64_t StartSeconds(const std::string& text) {
  int d, m, y, hh = 0, mm = 0, ss = 0;
  char end;
  // The trailing %c catches extra text, which makes n equal to 7 and is rejected; 3, 5 or 6 fields
  // are accepted, so the time is optional, but an hour without minutes is not.
  int n = std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d%c", &d, &m, &y, &hh, &mm, &ss, &end);
  static const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = n >= 3 && (y % 4 == 0 && (y % 100 != 0 || y % 400 == 0));
  // The n >= 3 test comes first, so unread fields are never used, and the month range is checked
  // before it indexes monthDays; for example 29/02/2028 passes because 2028 is a leap year.
  bool validDate = n >= 3 && m >= 1 && m <= 12 && d >= 1 && d <= monthDays[m - 1] + (m == 2 && leap);
  if ((n != 3 && n != 5 && n != 6) || !validDate || hh < 0 || hh > 23 || mm < 0 || mm > 59 || ss < 0 || ss > 59)
    Fail("not a start time \"DD/MM/YYYY hh:mm:ss\": " + text);
  return genlog::Seconds(y, m, d, hh, mm, ss);
}

}  // namespace

int main(int argc, char** argv) {
  genlog::Options o;
  o.startSeconds = genlog::Seconds(2026, 12, 1, 0, 0, 0);
  std::string output;
  long long size = -1;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Takes the next argument as this option's value and advances i past it, so the loop does not
    // treat that value as an option.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) Fail(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--kind") {
      std::string kind = value();
      if (kind == "humidity")
        o.kind = genlog::DeviceKind::Humidity;
      else if (kind == "event")
        o.kind = genlog::DeviceKind::Event;
      else if (kind == "temperature")
        o.kind = genlog::DeviceKind::Temperature;
      else if (kind == "one-channel")
        o.kind = genlog::DeviceKind::OneChannel;
      else
        Fail("unknown kind: " + kind);
    } else if (arg == "--no-channel1")
      o.channel1Absent = true;
    else if (arg == "--no-channel2")
      o.channel2Absent = true;
    else if (arg == "--alt-header")
      o.alternativeHeader = true;
    else if (arg == "--no-limits")
      o.limits = false;
    else if (arg == "--short-label-lines")
      o.shortLabelLines = int(Number(value(), arg));
    else if (arg == "--label")
      o.label = value();
    else if (arg == "--start")
      o.startSeconds = StartSeconds(value());
    else if (arg == "--interval") {
      static const long long multiples[] = {1, 60, 3600};
      o.intervalSeconds = int(Scaled(value(), arg, "smh", multiples));
    } else if (arg == "--count")
      o.count = Number(value(), arg);
    else if (arg == "--size") {
      // Binary multiples: "1M" is 1048576 bytes.
      static const long long multiples[] = {1LL << 10, 1LL << 20, 1LL << 30};
      size = Scaled(value(), arg, "KMG", multiples);
    } else if (arg == "--seed")
      o.seed = std::uint32_t(Number(value(), arg));
    else if (arg == "--utf8")
      o.utf8 = true;
    else if (arg == "--lf")
      o.lfOnly = true;
    else if (arg == "-o")
      output = value();
    else if (arg == "-h" || arg == "--help") {
      std::cout << Usage;
      return 0;
    } else
      Fail("unknown option: " + arg);
  }
  try {
    // --size overrides --count whatever their order. With 41-byte lines, 1048576 / 41 gives 25575
    // samples; the header is not subtracted, so the file ends up slightly larger than requested.
    if (size >= 0) o.count = size / std::int64_t(genlog::TypicalLineSize(o));
    if (output.empty()) {
      genlog::Write(o, std::cout);
      std::cout.flush();
    } else {
      // Binary mode writes the chosen line ends unchanged.
      std::ofstream file(output, std::ios::binary | std::ios::trunc);
      if (!file) throw std::runtime_error("cannot write " + output);
      genlog::Write(o, file);
      // Closing flushes the stream, so a write failure may surface only here and is checked
      // afterwards.
      file.close();
      if (!file) throw std::runtime_error("writing " + output + " failed");
    }
  } catch (const std::exception& e) {
    std::cerr << "tervika-genlog: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
