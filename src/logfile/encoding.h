// Text encodings of logger files: Windows-1251, or UTF-8 when the whole file
// is valid UTF-8. Decoding yields UTF-32 text so that lengths and positions
// count characters.
#pragma once

#include <QString>
#include <cstddef>
#include <string>

namespace logfile {

enum class TextEncoding { Windows1251, Utf8 };

// Whether the bytes are valid UTF-8 (no overlong forms, no surrogates,
// nothing beyond U+10FFFF).
bool IsValidUtf8(const char* data, std::size_t size);

// Decodes one line in the given encoding. Text that is valid UTF-8 is
// assumed for TextEncoding::Utf8 (the file was checked as a whole).
std::u32string DecodeLine(const char* data, std::size_t size, TextEncoding encoding);

QString ToQString(const std::u32string& text);

// Reads the file and tells its encoding: UTF-8 when every byte is part of a
// valid UTF-8 sequence, otherwise Windows-1251. Stops at the first invalid
// byte. Raises LogFileError when the file cannot be read.
TextEncoding DetectEncoding(const QString& path);

}  // namespace logfile
