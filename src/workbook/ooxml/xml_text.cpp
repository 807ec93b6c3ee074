/*
 * Turns workbook values into XML text: strings are escaped and converted from UTF-16 to UTF-8,
 * doubles go through WriteShortest, integers through std::to_chars, and colours become hex. The
 * Append forms add to a string the caller is building; the others return a new one.
 */
#include "workbook/ooxml/xml_text.h"

#include <charconv>
#include <cstdio>

namespace workbook::ooxml {

namespace {

// Encodes one code point in one to four UTF-8 bytes; AppendEscaped passes no lone surrogates.
// U+00E9 becomes 0xC3 0xA9.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | cp >> 6);
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | cp >> 12);
    out += char(0x80 | (cp >> 6 & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | cp >> 18);
    out += char(0x80 | (cp >> 12 & 0x3F));
    out += char(0x80 | (cp >> 6 & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

}  // namespace

// XML 1.0 carries tab, LF, CR, U+0020..U+D7FF, U+E000..U+FFFD and
// U+10000..U+10FFFF. Everything else (the other control characters, U+FFFE,
// U+FFFF, a surrogate without its partner) is dropped here, the one place
// every part's text passes through.
void AppendEscaped(std::string& out, const QString& text) {
  const char16_t* p = reinterpret_cast<const char16_t*>(text.constData());
  const char16_t* end = p + text.size();
  for (; p < end; ++p) {
    const char16_t c = *p;
    switch (c) {
      case '&':
        out += "&amp;";
        continue;
      case '<':
        out += "&lt;";
        continue;
      case '>':
        out += "&gt;";
        continue;
      case '"':
        out += "&quot;";
        continue;
      // Tab, LF and CR are written as character references so that attribute values keep them
      // rather than having them read as spaces.
      case '\t':
        out += "&#9;";
        continue;
      case '\n':
        out += "&#10;";
        continue;
      case '\r':
        out += "&#13;";
        continue;
      default:
        break;
    }
    if (c < 0x20 || c == 0xFFFE || c == 0xFFFF) continue;
    // A high surrogate followed by a low one makes one code point from U+10000 up; an unpaired one
    // is dropped.
    if (QChar::isHighSurrogate(c)) {
      if (p + 1 < end && QChar::isLowSurrogate(p[1])) {
        AppendUtf8(out, QChar::surrogateToUcs4(c, p[1]));
        ++p;
      }
      continue;
    }
    if (QChar::isLowSurrogate(c)) continue;
    AppendUtf8(out, c);
  }
}

std::string Escaped(const QString& text) {
  std::string out;
  AppendEscaped(out, text);
  return out;
}

void AppendNumber(std::string& out, double value) {
  char buffer[32];
  out.append(buffer, WriteShortest(buffer, value));
}

std::string Number(double value) {
  std::string out;
  AppendNumber(out, value);
  return out;
}

void AppendInt(std::string& out, long long value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

std::string RgbHex(unsigned color) {
  char buffer[8];
  // The bytes are reversed: 0x0000FF, red, gives "FF0000".
  std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
  return buffer;
}

}  // namespace workbook::ooxml
