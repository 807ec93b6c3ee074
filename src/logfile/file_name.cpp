/*
 * Converts file names between the system's bytes and QString so that the bytes come back
 * unchanged. FileNameFromBytes decodes runs of valid UTF-8 and turns each stray byte into one
 * escape unit; FileNameBytes turns those units back into their bytes and encodes everything else
 * as UTF-8. The existence tests call stat on the bytes that FileNameBytes gives back.
 */
#include "logfile/file_name.h"

#include "logfile/encoding.h"

#include <sys/stat.h>

namespace logfile {

namespace {

constexpr char16_t kEscapeBase = 0xDC00;  // U+DC80..U+DCFF stand for the bytes 0x80..0xFF

// Picks one to four bytes by the code point's range; for example, U+0416 is below 0x800, so it
// gives 0xD0 (0xC0 | 0x10) and then 0x96 (0x80 | 0x16).
void AppendUtf8(QByteArray& out, char32_t cp) {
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

// An empty byte name is refused before stat is called; stat follows symbolic links.
bool StatAt(const QString& path, struct stat& st) {
  const QByteArray name = FileNameBytes(path);
  return !name.isEmpty() && ::stat(name.constData(), &st) == 0;
}

}  // namespace

QString FileNameFromBytes(const QByteArray& bytes) {
  QString name;
  name.reserve(bytes.size());
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
  const auto* end = p + bytes.size();
  while (p < end) {
    // The longest run that is valid UTF-8 is decoded at once.
    const auto* run = p;
    while (p < end) {
      const int length = Utf8CharacterLength(p, end);
      if (length == 0) break;
      p += length;
    }
    if (p > run) name += QString::fromUtf8(reinterpret_cast<const char*>(run), qsizetype(p - run));
    // A byte that starts no complete character, such as 0xC5, or a sequence cut off at the end of
    // the name, becomes U+DCC5. Scanning then goes on from the next byte.
    if (p < end) name += QChar(char16_t(kEscapeBase + *p++));
  }
  return name;
}

QByteArray FileNameBytes(const QString& name) {
  QByteArray out;
  out.reserve(name.size() * 2);
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t c = name[i].unicode();
    // A surrogate pair joins into one code point and is written as four bytes.
    if (QChar::isHighSurrogate(c) && i + 1 < name.size() && QChar::isLowSurrogate(name[i + 1].unicode())) {
      AppendUtf8(out, QChar::surrogateToUcs4(c, name[++i].unicode()));
    } else if (c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF) {
      out += char(c - kEscapeBase);
    } else if (QChar::isSurrogate(c)) {
      AppendUtf8(out, U'\uFFFD');
    } else {
      AppendUtf8(out, c);
    }
  }
  return out;
}

bool FileExistsAt(const QString& path) {
  struct stat st;
  return StatAt(path, st);
}

bool DirectoryExistsAt(const QString& path) {
  struct stat st;
  return StatAt(path, st) && S_ISDIR(st.st_mode);
}

bool RegularFileExistsAt(const QString& path) {
  struct stat st;
  return StatAt(path, st) && S_ISREG(st.st_mode);
}

}  // namespace logfile
