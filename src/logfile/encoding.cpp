#include "logfile/encoding.h"

#include "logfile/rawlines.h"

#include <array>
#include <cstring>
#include <iconv.h>

namespace logfile {
namespace {

// The Windows-1251 code page as UTF-32, built once through iconv. Bytes the
// code page leaves undefined decode to U+FFFD.
const std::array<char32_t, 256>& Windows1251Table() {
  static const std::array<char32_t, 256> table = [] {
    std::array<char32_t, 256> t{};
    iconv_t cd = iconv_open("UTF-32LE", "WINDOWS-1251");
    for (int b = 0; b < 256; ++b) {
      t[b] = b < 0x80 ? char32_t(b) : U'\uFFFD';
      if (b < 0x80 || cd == iconv_t(-1)) continue;
      char in = char(b);
      unsigned char out[4];
      char* inp = &in;
      char* outp = reinterpret_cast<char*>(out);
      std::size_t inLeft = 1, outLeft = sizeof out;
      if (iconv(cd, &inp, &inLeft, &outp, &outLeft) != std::size_t(-1) && outLeft == 0)
        t[b] = char32_t(out[0] | out[1] << 8 | out[2] << 16 | char32_t(out[3]) << 24);
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    if (cd != iconv_t(-1)) iconv_close(cd);
    return t;
  }();
  return table;
}

inline bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

bool IsValidUtf8(const char* data, std::size_t size) {
  const auto* p = reinterpret_cast<const unsigned char*>(data);
  const auto* end = p + size;
  while (p < end) {
    // Skip ASCII eight bytes at a time.
    while (end - p >= 8) {
      std::uint64_t word;
      std::memcpy(&word, p, 8);
      if (word & 0x8080808080808080ull) break;
      p += 8;
    }
    if (p == end) break;
    unsigned char c = *p;
    if (c < 0x80) { ++p; continue; }
    int extra;
    char32_t min;
    if (c >= 0xC2 && c <= 0xDF) { extra = 1; min = 0x80; }
    else if (c >= 0xE0 && c <= 0xEF) { extra = 2; min = 0x800; }
    else if (c >= 0xF0 && c <= 0xF4) { extra = 3; min = 0x10000; }
    else return false;
    if (end - p <= extra) return false;
    char32_t cp = c & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
      if (!IsContinuation(p[i])) return false;
      cp = cp << 6 | (p[i] & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    p += extra + 1;
  }
  return true;
}

std::u32string DecodeLine(const char* data, std::size_t size, TextEncoding encoding) {
  const auto* p = reinterpret_cast<const unsigned char*>(data);
  std::u32string text;
  text.reserve(size);
  if (encoding == TextEncoding::Windows1251) {
    const auto& table = Windows1251Table();
    for (std::size_t i = 0; i < size; ++i) text.push_back(table[p[i]]);
    return text;
  }
  for (std::size_t i = 0; i < size;) {
    unsigned char c = p[i];
    int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra && i + k < size; ++k) cp = cp << 6 | (p[i + k] & 0x3F);
    text.push_back(cp);
    i += extra + 1;
  }
  return text;
}

QString ToQString(const std::u32string& text) {
  return QString::fromUcs4(text.data(), qsizetype(text.size()));
}

TextEncoding DetectEncoding(const QString& path) {
  RawLineReader reader(path);
  const char* line;
  std::size_t size;
  while (reader.Next(line, size))
    if (!IsValidUtf8(line, size)) return TextEncoding::Windows1251;
  return TextEncoding::Utf8;
}

}  // namespace logfile
