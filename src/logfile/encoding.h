// Text encodings of logger files: Windows-1251, or UTF-8 when the file reads
// as UTF-8 (see DecideEncoding). Decoding yields UTF-32 text so that lengths
// and positions count characters.
#pragma once

#include <QString>
#include <cstddef>
#include <string>

namespace logfile {

enum class TextEncoding { Windows1251, Utf8 };

// Well-formed UTF-8 has no overlong forms, no surrogates and nothing beyond
// U+10FFFF.
// Length of the well-formed UTF-8 character at p (1 for ASCII), or 0 when
// p starts none before end.
int Utf8CharacterLength(const unsigned char* p, const unsigned char* end);

// What a pass over a file's bytes found: well-formed multi-byte UTF-8
// sequences, and bytes that are no part of one.
struct Utf8Census {
  std::size_t multiByte = 0;
  std::size_t invalid = 0;

  // Counts the bytes from p up to end. Unless `final`, a sequence that the
  // bytes end inside of is left uncounted and p stops at its first byte.
  void Count(const unsigned char*& p, const unsigned char* end, bool final);
};

// UTF-8 when no byte is invalid, or when well-formed multi-byte sequences
// outnumber the invalid bytes: a UTF-8 file with a damaged byte stays UTF-8,
// while Windows-1251 Cyrillic almost never forms a valid sequence.
TextEncoding DecideEncoding(const Utf8Census& census);

// Decodes one line in the given encoding. In UTF-8, a byte that is no part
// of a well-formed sequence becomes U+FFFD.
std::u32string DecodeLine(const char* data, std::size_t size, TextEncoding encoding);

QString ToQString(const std::u32string& text);

// DecodeLine straight to UTF-16: every Windows-1251 character is one UTF-16
// unit, and an ASCII line is the same in both encodings.
QString DecodeLineToQString(const char* data, std::size_t size, TextEncoding encoding);

}  // namespace logfile
