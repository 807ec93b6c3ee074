/*
 * Splits a logger data line of the form "time - channel1 channel2" into its time and channel
 * fields. One template serves both UTF-8 bytes and QString text. A channel tag is also taken from
 * a UTF-32 line with the Pos and Copy helpers of line_text.h. SplitFields cuts at the first " - ",
 * then at the first blank of the values when channel 1 is present, and then skips ahead to the
 * first number for channel 2.
 */
#include "logfile/data_line.h"

#include "logfile/line_text.h"

#include <algorithm>

namespace logfile {

namespace {

// Positions in a line's bytes or characters alike (see sampletime.cpp).
inline unsigned Unit(QStringView s, qsizetype i) { return s[i].unicode(); }
// Bytes are cast to unsigned char so UTF-8 bytes above 127 are not negative and are never taken as
// blanks.
inline unsigned Unit(std::string_view s, std::size_t i) { return static_cast<unsigned char>(s[i]); }
inline QStringView Sub(QStringView s, std::size_t from, std::size_t n = std::string_view::npos) {
  return s.mid(qsizetype(from), n == std::string_view::npos ? -1 : qsizetype(n));
}
inline std::string_view Sub(std::string_view s, std::size_t from, std::size_t n = std::string_view::npos) {
  return s.substr(from, n);
}
inline qsizetype Find(QStringView s, QStringView what, qsizetype from = 0) { return s.indexOf(what, from); }
// Not found becomes -1, as QStringView::indexOf gives, so the template tests `at < 0` for both
// text types.
inline qsizetype Find(std::string_view s, std::string_view what, std::size_t from = 0) {
  const std::size_t at = s.find(what, from);
  return at == std::string_view::npos ? -1 : qsizetype(at);
}

template <typename Text>
Text Trimmed(Text text) {
  std::size_t begin = 0, end = std::size_t(text.size());
  while (begin < end && Unit(text, begin) <= ' ') ++begin;
  while (end > begin && Unit(text, end - 1) <= ' ') --end;
  return Sub(text, begin, end - begin);
}

bool IsDigit(unsigned c) { return c >= '0' && c <= '9'; }

template <typename Text>
DataLineFields<Text> SplitFields(Text text, Text separator, Text blank, bool channel1Present) {
  DataLineFields<Text> fields;
  const qsizetype at = Find(text, separator);
  fields.time = Trimmed(at < 0 ? text : Sub(text, 0, std::size_t(at)));
  // Starting two past the separator keeps its trailing blank, which Trimmed removes. A line
  // without the separator has no values.
  const Text values = at < 0 ? Text() : Trimmed(Sub(text, std::size_t(at) + 2));
  Text rest = values;
  if (channel1Present) {
    const qsizetype gap = Find(values, blank);
    // Channel 1 is the text up to the first blank. Example: "12.5 13.0" gives channel1 "12.5" and
    // leaves " 13.0" as the rest. Without a blank, both are empty.
    fields.channel1 = gap < 0 ? Text() : Trimmed(Sub(values, 0, std::size_t(gap) + 1));
    rest = gap < 0 ? Text() : Sub(values, std::size_t(gap));
  }
  std::size_t skip = 0;
  const std::size_t size = std::size_t(rest.size());
  // Skips to the first digit, or to a minus sign directly before a digit, so blanks and
  // non-numeric text before channel 2 are passed over.
  while (skip < size && !IsDigit(Unit(rest, skip)) &&
         !(Unit(rest, skip) == '-' && skip + 1 < size && IsDigit(Unit(rest, skip + 1))))
    ++skip;
  rest = Sub(rest, skip);
  if (!rest.empty()) {
    const qsizetype gap = Find(rest, blank);
    // hasChannel2 marks that a number was found after channel 1; channel 2 is the text up to the
    // next blank.
    fields.hasChannel2 = true;
    fields.channel2 = gap < 0 ? Text() : Trimmed(Sub(rest, 0, std::size_t(gap)));
  }
  return fields;
}

}  // namespace

// A line is blank when every byte is at most ' '; an empty line counts as blank.
bool IsBlankDataLine(std::string_view bytes) {
  return std::find_if(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) > ' '; }) ==
         bytes.end();
}

DataLineFields<std::string_view> SplitDataLine(std::string_view line, bool channel1Present) {
  return SplitFields<std::string_view>(line, " - ", " ", channel1Present);
}

DataLineFields<QStringView> SplitDataLine(QStringView line, bool channel1Present) {
  return SplitFields<QStringView>(line, u" - ", u" ", channel1Present);
}

std::u32string SampleTimeText(const std::u32string& line) {
  // The time text ends relative to the first hyphen that Pos finds.
  long hyphen = Pos(U"-", line);
  return Copy(line, 2, hyphen - 3);
}

namespace {

// Removes leading blanks, then everything before the first blank, then every blank.
std::u32string UnitOfField(const std::u32string& field) {
  std::u32string k = TrimLeadingBlanks(field);
  long b = Pos(U" ", k);
  // Keeps the text from the first blank on.
  k = Copy(k, b, long(k.size()) - b + 1);
  return RemoveBlanks(k);
}

}  // namespace

// The tag is "false" when channel 2 is absent. Otherwise it is the first field's unit when channel
// 1 is absent, else the second field's unit. The values are split at the first double blank.
std::u32string DataChannelTag(const std::u32string& line, bool channel1Present, bool channel2Present) {
  long len = long(line.size());
  long p = Pos(U" - ", line);
  std::u32string v = TrimLeadingBlanks(Copy(line, p + 2, len - p - 2));
  long lenV = long(v.size());
  long q = Pos(U"  ", v);
  std::u32string k1 = UnitOfField(Copy(v, 1, lenV - q));
  // When Pos gives no positive position for a double blank, the second field is "false".
  std::u32string k2 = q > 0 ? UnitOfField(Copy(v, q, lenV - q + 1)) : U"false";
  if (!channel2Present) return U"false";
  if (!channel1Present) return k1;
  return k2;
}

}  // namespace logfile
