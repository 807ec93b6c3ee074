/*
 * Text helpers on UTF-32 lines with 1-based positions, where 0 means "not found". Copy and Pos are
 * combined to cut the sample time and the channel units out of data lines.
 */
#include "logfile/line_text.h"

#include <algorithm>

namespace logfile {

std::u32string Copy(const std::u32string& s, long i, long n) {
  if (i < 1) i = 1;
  long size = long(s.size());
  // Copy("abcdef", 5, 10) clips the count to size - i + 1 = 2 and gives "ef".
  if (n < 1 || i > size) return {};
  return s.substr(std::size_t(i - 1), std::size_t(std::min(n, size - i + 1)));
}

long Pos(const std::u32string& what, const std::u32string& s) {
  auto at = s.find(what);
  return at == std::u32string::npos ? 0 : long(at) + 1;
}

std::u32string TrimLeadingBlanks(const std::u32string& s) {
  auto first = s.find_first_not_of(U' ');
  return first == std::u32string::npos ? std::u32string() : s.substr(first);
}

std::u32string RemoveBlanks(const std::u32string& s) {
  std::u32string out;
  out.reserve(s.size());
  for (char32_t c : s)
    if (c != U' ') out.push_back(c);
  return out;
}

std::u32string SampleTimeText(const std::u32string& line) {
  long hyphen = Pos(U"-", line);
  // For " 12/05/2018 10:00:00 - 4.5", the hyphen is at 22, so Copy(line, 2, 19) gives "12/05/2018
  // 10:00:00". With no hyphen, the count is -3 and the result is empty.
  return Copy(line, 2, hyphen - 3);
}

namespace {

// Removes leading blanks, then everything before the first blank, then every blank.
std::u32string UnitOfField(const std::u32string& field) {
  std::u32string k = TrimLeadingBlanks(field);
  long b = Pos(U" ", k);
  // Copying starts at the blank itself. With no blank, b is 0, which Copy reads as position 1, so
  // the whole field stays; "4.5 °C" gives " °C", then "°C".
  k = Copy(k, b, long(k.size()) - b + 1);
  return RemoveBlanks(k);
}

}  // namespace

std::u32string DataChannelTag(const std::u32string& line, bool channel1Present, bool channel2Present) {
  long len = long(line.size());
  long p = Pos(U" - ", line);
  std::u32string v = TrimLeadingBlanks(Copy(line, p + 2, len - p - 2));
  long lenV = long(v.size());
  long q = Pos(U"  ", v);
  std::u32string k1 = UnitOfField(Copy(v, 1, lenV - q));
  std::u32string k2 = q > 0 ? UnitOfField(Copy(v, q, lenV - q + 1)) : U"false";
  // For "4.5 °C  51.7 %", q is 7 and k2 comes from "  51.7 %", giving "%". That is the tag when
  // both channels are present.
  if (!channel2Present) return U"false";
  if (!channel1Present) return k1;
  return k2;
}

}  // namespace logfile
