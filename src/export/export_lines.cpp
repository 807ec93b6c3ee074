/*
 * Steps a raw line reader, keeping each line's bytes and decoding them only on the first Text call
 * for that line; Next drops the cached text, and LineNumber and Path come from the reader.
 */
#include "export/export_lines.h"

#include "logfile/encoding.h"
#include "logfile/rawlines.h"

namespace export_ {

ExportLines::ExportLines(logfile::RawLineReader& reader, logfile::TextEncoding encoding)
    : reader_(reader), encoding_(encoding) {}

bool ExportLines::Next() {
  text_.clear();
  // Marked decoded so that, once the end is reached, Text returns the cleared empty text instead
  // of decoding.
  decoded_ = true;
  if (!reader_.Next(bytes_, size_)) {
    bytes_ = nullptr;
    size_ = 0;
    return false;
  }
  decoded_ = false;
  return true;
}

const QString& ExportLines::Text() const {
  if (!decoded_) {
    text_ = logfile::DecodeLineToQString(bytes_, size_, encoding_);
    decoded_ = true;
  }
  return text_;
}

long ExportLines::LineNumber() const { return reader_.LineNumber(); }

const QString& ExportLines::Path() const { return reader_.Path(); }

}  // namespace export_
