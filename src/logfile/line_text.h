// Character-position helpers on decoded lines, 1-based like the positions
// the logger file layout is described in.
#pragma once

#include <string>

namespace logfile {

// The n characters of s from position i, clipped to the text; a position
// below 1 counts as 1, a count below 1 gives an empty text.
std::u32string Copy(const std::u32string& s, long i, long n);

// 1-based position of the first occurrence of what in s, 0 if none.
long Pos(const std::u32string& what, const std::u32string& s);

std::u32string TrimLeadingBlanks(const std::u32string& s);
std::u32string RemoveBlanks(const std::u32string& s);

// Sample-time text of a data line: the characters from position 2 up to the
// character two places before the first hyphen.
std::u32string SampleTimeText(const std::u32string& line);

// Comparison tag of the data channel, built from the first data line.
std::u32string DataChannelTag(const std::u32string& firstDataLine, bool channel1Present, bool channel2Present);

}  // namespace logfile
