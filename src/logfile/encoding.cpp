#include "logfile/encoding.h"

#include "logfile/logfile.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <iconv.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

constexpr int Incomplete = 0;
constexpr int Invalid = -1;

// The multi-byte sequence at p (p[0] >= 0x80): its length and code point,
// Incomplete when the bytes end inside a sequence that is well-formed so
// far, Invalid when p[0] starts no well-formed sequence.
int Sequence(const unsigned char* p, const unsigned char* end, char32_t& cp) {
  const unsigned char c = *p;
  int extra;
  char32_t min;
  if (c >= 0xC2 && c <= 0xDF)
    extra = 1, min = 0x80;
  else if (c >= 0xE0 && c <= 0xEF)
    extra = 2, min = 0x800;
  else if (c >= 0xF0 && c <= 0xF4)
    extra = 3, min = 0x10000;
  else
    return Invalid;
  cp = c & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    if (p + i == end) return Incomplete;
    if ((p[i] & 0xC0) != 0x80) return Invalid;
    cp = cp << 6 | (p[i] & 0x3F);
    // Overlong forms, surrogates and values beyond U+10FFFF show in the
    // first two bytes already; checking there keeps Incomplete honest.
    if (i == 1) {
      const char32_t high = cp << (6 * (extra - 1));
      if (high + ((1u << (6 * (extra - 1))) - 1) < min || high > 0x10FFFF || (high >= 0xD800 && high <= 0xDFFF))
        return Invalid;
    }
  }
  return extra + 1;
}

// Skips ASCII, sixteen bytes at a time where the machine can.
inline void SkipAscii(const unsigned char*& p, const unsigned char* end) {
#ifdef __SSE2__
  for (; end - p >= 16; p += 16) {
    const int high = _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
    if (high != 0) {
      p += __builtin_ctz(unsigned(high));
      return;
    }
  }
#endif
  while (end - p >= 8) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    if (word & 0x8080808080808080ull) break;
    p += 8;
  }
}

}  // namespace

// Bit i set when byte i of the 64 at p is not ASCII.
inline std::uint64_t HighBytes64(const unsigned char* p) {
#ifdef __SSE2__
  std::uint64_t bits = 0;
  for (int i = 0; i < 4; ++i)
    bits |= std::uint64_t(unsigned(_mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i)))))
            << (16 * i);
  return bits;
#else
  std::uint64_t bits = 0;
  for (int i = 0; i < 64; ++i) bits |= std::uint64_t(p[i] >> 7) << i;
  return bits;
#endif
}

// Counts one byte or sequence at p (p[0] >= 0x80) and returns its length;
// Incomplete when the bytes end inside a sequence and more are to come.
inline int CountSequence(Utf8Census& census, const unsigned char* p, const unsigned char* end, bool final) {
  // The usual cases first: a two-byte character (always well-formed), a
  // byte that starts no sequence.
  if (p[0] >= 0xC2 && p[0] <= 0xDF && end - p >= 2 && (p[1] & 0xC0) == 0x80) {
    ++census.multiByte;
    return 2;
  }
  if (p[0] < 0xC2 || p[0] > 0xF4) {
    ++census.invalid;
    return 1;
  }
  char32_t cp;
  const int length = Sequence(p, end, cp);
  if (length == Incomplete && !final) return Incomplete;
  if (length > 0) {
    ++census.multiByte;
    return length;
  }
  ++census.invalid;
  return 1;
}

void Utf8Census::Count(const unsigned char*& p, const unsigned char* end, bool final) {
  // 64 bytes at a time, visiting only the bytes that are not ASCII.
  while (end - p >= 64) {
    std::uint64_t high = HighBytes64(p);
    std::size_t next = 64;  // where the bytes not yet counted begin, from p
    while (high != 0) {
      const unsigned at = unsigned(__builtin_ctzll(high));
      const int length = CountSequence(*this, p + at, end, final);
      if (length == Incomplete) {
        p += at;
        return;
      }
      const std::size_t after = at + std::size_t(length);
      if (after >= 64) {
        next = after;
        break;
      }
      high &= ~std::uint64_t(0) << after;
    }
    p += next;
  }
  while (p < end) {
    SkipAscii(p, end);
    if (p == end) break;
    if (*p < 0x80) {
      ++p;
      continue;
    }
    const int length = CountSequence(*this, p, end, final);
    if (length == Incomplete) return;
    p += length;
  }
}

int Utf8CharacterLength(const unsigned char* p, const unsigned char* end) {
  if (*p < 0x80) return 1;
  char32_t cp;
  const int length = Sequence(p, end, cp);
  return length > 0 ? length : 0;
}

TextEncoding DecideEncoding(const Utf8Census& census) {
  return census.invalid == 0 || census.multiByte > census.invalid ? TextEncoding::Utf8 : TextEncoding::Windows1251;
}

std::u32string DecodeLine(const char* data, std::size_t size, TextEncoding encoding) {
  const auto* p = reinterpret_cast<const unsigned char*>(data);
  const auto* end = p + size;
  std::u32string text;
  text.reserve(size);
  if (encoding == TextEncoding::Windows1251) {
    const auto& table = Windows1251Table();
    for (; p < end; ++p) text.push_back(table[*p]);
    return text;
  }
  while (p < end) {
    if (*p < 0x80) {
      text.push_back(*p++);
      continue;
    }
    char32_t cp;
    const int length = Sequence(p, end, cp);
    if (length > 0) {
      text.push_back(cp);
      p += length;
    } else {
      text.push_back(U'\uFFFD');
      ++p;
    }
  }
  return text;
}

QString DecodeLineToQString(const char* data, std::size_t size, TextEncoding encoding) {
  const auto* p = reinterpret_cast<const unsigned char*>(data);
  if (encoding == TextEncoding::Windows1251) {
    const auto& table = Windows1251Table();
    QString text(qsizetype(size), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (std::size_t i = 0; i < size; ++i) out[i] = char16_t(table[p[i]]);
    return text;
  }
  const unsigned char* q = p;
  SkipAscii(q, p + size);
  while (q < p + size && *q < 0x80) ++q;
  if (q == p + size) return QString::fromLatin1(data, qsizetype(size));
  return ToQString(DecodeLine(data, size, encoding));
}

QString ToQString(const std::u32string& text) { return QString::fromUcs4(text.data(), qsizetype(text.size())); }

}  // namespace logfile
