/*
 * Decodes the program's text files: bytes that decode as UTF-8 without error are taken as UTF-8,
 * and anything else is converted from Windows-1251 through iconv.
 */
#include "workspace/text_decoding.h"

#include <QStringDecoder>
#include <iconv.h>

namespace {

QString DecodeWindows1251(const QByteArray& bytes) {
  iconv_t converter = iconv_open("UTF-8", "WINDOWS-1251");
  // Without a Windows-1251 converter, the bytes are read as Latin-1, one character per byte.
  if (converter == iconv_t(-1)) return QString::fromLatin1(bytes);
  // Every Windows-1251 byte becomes at most three UTF-8 bytes.
  QByteArray out(bytes.size() * 3, Qt::Uninitialized);
  char* in = const_cast<char*>(bytes.constData());
  size_t inLeft = size_t(bytes.size());
  char* outPtr = out.data();
  size_t outLeft = size_t(out.size());
  while (inLeft > 0 && iconv(converter, &in, &inLeft, &outPtr, &outLeft) == size_t(-1)) {
    // The one unassigned byte (0x98) is skipped.
    ++in;
    --inLeft;
  }
  iconv_close(converter);
  // outLeft is the unused tail of the buffer, so only the converted bytes are kept.
  out.truncate(out.size() - qsizetype(outLeft));
  return QString::fromUtf8(out);
}

}  // namespace

QString DecodeUtf8OrWindows1251(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(bytes);
  if (!utf8.hasError()) return text;
  return DecodeWindows1251(bytes);
}
