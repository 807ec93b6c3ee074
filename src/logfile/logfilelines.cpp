/*
 * Decodes each line as soon as Next reads it, going from UTF-32 to text_, so the text is ready
 * whether or not anyone uses it. At the end of the file, text_ is emptied and Next returns false.
 */
#include "logfile/logfilelines.h"

#include "logfile/encoding.h"
#include "logfile/logfile.h"
#include "logfile/rawlines.h"
#include "logfile/sampletime.h"

LogFileLines::LogFileLines(const QString& path)
    : path_(path),
      reader_(std::make_unique<logfile::RawLineReader>(path)),
      encoding_(reader_->PrepareDecoding()) {}

LogFileLines::LogFileLines(const LoggerFileBytes& file)
    : path_(file.name),
      reader_(std::make_unique<logfile::RawLineReader>(file.data, file.size, file.name)),
      encoding_(reader_->PrepareDecoding()) {}

LogFileLines::~LogFileLines() = default;

bool LogFileLines::Next() {
  const char* line;
  std::size_t size;
  if (!reader_->Next(line, size)) {
    text_.clear();
    return false;
  }
  // Each line goes through UTF-32 before it becomes QString.
  text_ = logfile::ToQString(logfile::DecodeLine(line, size, encoding_));
  return true;
}

long LogFileLines::LineNumber() const { return reader_->LineNumber(); }

// A bad sample time raises an error that names path_ and the reader's current line number.
double LogFileLines::SampleTime(QStringView text) const { return ParseSampleTime(text, path_, LineNumber()); }
