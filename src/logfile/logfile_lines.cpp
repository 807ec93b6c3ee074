/*
 * Wraps RawLineReader and fixes the encoding once, at construction. Next only records the raw
 * bytes of the line. Text decodes them on the first call and caches the result until the next
 * Next.
 */
#include "logfile/logfile_lines.h"

#include "logfile/encoding.h"
#include "logfile/logfile.h"
#include "logfile/raw_lines.h"
#include "logfile/sample_time.h"

namespace logfile {

LogFileLines::LogFileLines(const QString& path)
    : path_(path), reader_(std::make_unique<RawLineReader>(path)), encoding_(reader_->PrepareDecoding()) {}

LogFileLines::LogFileLines(const LoggerFileBytes& file)
    : path_(file.name),
      reader_(std::make_unique<RawLineReader>(file.data, file.size, file.name)),
      encoding_(reader_->PrepareDecoding()) {}

LogFileLines::~LogFileLines() = default;

bool LogFileLines::Next() {
  text_.clear();
  if (!reader_->Next(bytes_, byteCount_)) {
    bytes_ = nullptr;
    byteCount_ = 0;
    // At the end of the file, marking the line as decoded with text_ empty lets Text return an
    // empty string instead of decoding a null pointer.
    decoded_ = true;
    return false;
  }
  decoded_ = false;
  return true;
}

const QString& LogFileLines::Text() const {
  if (!decoded_) {
    text_ = DecodeLineToQString(bytes_, byteCount_, encoding_);
    decoded_ = true;
  }
  return text_;
}

long LogFileLines::LineNumber() const { return reader_->LineNumber(); }

// The error uses the reader's current line, so it must be called before the next Next.
double LogFileLines::SampleTime(QStringView text) const { return ParseSampleTime(text, path_, LineNumber()); }

}  // namespace logfile
