#include "logfile/encoding.h"

#include "logfile/logfile.h"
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
    if (cd == iconv_t(-1))
      throw LogFileError(QStringLiteral("Кодировка Windows-1251 недоступна (iconv): файлы регистраторов не прочитать"));
    for (int b = 0; b < 256; ++b) {
      t[b] = b < 0x80 ? char32_t(b) : U'\uFFFD';
      if (b < 0x80) continue;
      char in = char(b);
      unsigned char out[4];
      char* inp = &in;
      char* outp = reinterpret_cast<char*>(out);
      std::size_t inLeft = 1, outLeft = sizeof out;
      if (iconv(cd, &inp, &inLeft, &outp, &outLeft) != std::size_t(-1) && outLeft == 0)
        t[b] = char32_t(out[0] | out[1] << 8 | out[2] << 16 | char32_t(out[3]) << 24);
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(cd);
    return t;
  }();
  return table;
}

inline bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

enum class Utf8Status { Valid, Incomplete, Invalid };

// Checks the bytes; on return p is where the check stopped: at the end, at a
// sequence the bytes end inside of (Incomplete), or at an invalid byte.
Utf8Status CheckUtf8(const unsigned char*& p, const unsigned char* end) {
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
    if (c < 0x80) {
      ++p;
      continue;
    }
    int extra;
    char32_t min;
    if (c >= 0xC2 && c <= 0xDF) { extra = 1; min = 0x80; }
    else if (c >= 0xE0 && c <= 0xEF) { extra = 2; min = 0x800; }
    else if (c >= 0xF0 && c <= 0xF4) { extra = 3; min = 0x10000; }
    else return Utf8Status::Invalid;
    char32_t cp = c & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
      if (p + i == end) return Utf8Status::Incomplete;
      if (!IsContinuation(p[i])) return Utf8Status::Invalid;
      cp = cp << 6 | (p[i] & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return Utf8Status::Invalid;
    p += extra + 1;
  }
  return Utf8Status::Valid;
}

}  // namespace

bool IsValidUtf8(const char* data, std::size_t size) {
  const auto* p = reinterpret_cast<const unsigned char*>(data);
  return CheckUtf8(p, p + size) == Utf8Status::Valid;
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
  const char* data;
  std::size_t size;
  std::size_t pending = 0;  // bytes of a sequence that goes on in the next block
  while (reader.ReadMore(data, size)) {
    const auto* begin = reinterpret_cast<const unsigned char*>(data);
    const auto* p = begin;
    if (CheckUtf8(p, begin + size) == Utf8Status::Invalid) return TextEncoding::Windows1251;
    pending = std::size_t(begin + size - p);
    reader.Consume(size - pending);
  }
  return pending == 0 ? TextEncoding::Utf8 : TextEncoding::Windows1251;
}

}  // namespace logfile
