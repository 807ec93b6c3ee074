// Reading logger files: encodings, line reading, header and data lines, sample times, the scans.
// The data lines of a logger file, as loading and the export both read
// them: the sample time, then " - ", then the channel values, channel 1
// first ("12/05/2018 10:00:00 - 4.5 °C  51.7 %"). Over a line's bytes
// (whose ASCII bytes are the characters they stand for in either encoding
// of the logger files) or its decoded text, with the same result.
#pragma once

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

namespace logfile {

// A data line (after the data header) holds no sample when all of it is
// blanks or control characters.
bool IsBlankDataLine(std::string_view bytes);

// The fields of a data line: its sample time before the first " - ", then
// the channel values after it, channel 1 first; the channel-2 value is the
// first number after channel 1.
template <typename Text>
struct DataLineFields {
  Text time;      // blanks around it removed
  Text channel1;  // empty when the file has no channel 1 or the line no blank after the value
  Text channel2;  // valid only with hasChannel2
  bool hasChannel2 = false;
};
DataLineFields<std::string_view> SplitDataLine(std::string_view line, bool channel1Present);
DataLineFields<QStringView> SplitDataLine(QStringView line, bool channel1Present);

// Whether the line writes the event state "(Есть)"; `text` decodes the line
// and is called only when its bytes hold those of "(Есть)" in either encoding.
template <typename Decode>
bool WritesEventOn(std::string_view bytes, const Decode& text);

// What the load-time scan shows of a data line: the sample-time text, the
// characters from position 2 up to the character two places before the
// first hyphen.
std::u32string SampleTimeText(const std::u32string& line);

// The data channel's comparison tag, from the first data line: the unit
// written after its value ("false" without channel 2).
std::u32string DataChannelTag(const std::u32string& firstDataLine, bool channel1Present, bool channel2Present);

// "(Есть)" in the two encodings of the logger files: a line without either
// cannot write it.
inline constexpr std::string_view kEventOnUtf8 = "(\xD0\x95\xD1\x81\xD1\x82\xD1\x8C)";
inline constexpr std::string_view kEventOnWindows1251 = "(\xC5\xF1\xF2\xFC)";

template <typename Decode>
bool WritesEventOn(std::string_view bytes, const Decode& text) {
  if (bytes.find(kEventOnUtf8) == std::string_view::npos && bytes.find(kEventOnWindows1251) == std::string_view::npos)
    return false;
  return text().contains(QStringLiteral("(Есть)"));
}

}  // namespace logfile
