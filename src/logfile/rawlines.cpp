/*
 * Reads the file through a raw descriptor into one growing buffer. Refill moves the unfinished
 * line to the front and appends the next read. NextAcrossRefill searches the new bytes for an LF,
 * refilling until it finds one or the file ends, and hands out what is left as the last line.
 */
#include "logfile/rawlines.h"

#include "logfile/logfile.h"
#include "logfile/system_reason.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace logfile {
RawLineReader::RawLineReader(const QString& path, std::size_t blockSize)
    : path_(path), buffer_(blockSize), blockSize_(blockSize) {
  do {
    // Retried while a signal interrupts it; O_CLOEXEC keeps the descriptor out of child processes.
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0)
    throw LogFileError(QStringLiteral("Не удаётся открыть файл %1: %2").arg(path, SystemReason(errno)));
}

RawLineReader::~RawLineReader() {
  if (fd_ >= 0) ::close(fd_);
}

bool RawLineReader::Refill() {
  if (eof_) return false;
  // Runs before the move below, because the move invalidates every line pointer already handed
  // out.
  if (beforeRefill_) beforeRefill_();
  // Keep the unfinished line at the front; grow the buffer for long lines.
  std::size_t pending = end_ - begin_;
  if (begin_ > 0) std::memmove(buffer_.data(), buffer_.data() + begin_, pending);
  begin_ = 0;
  end_ = pending;
  // With the default 256 KiB block, less than 128 KiB free after the kept bytes doubles the buffer
  // to 512 KiB.
  if (buffer_.size() - end_ < blockSize_ / 2) buffer_.resize(buffer_.size() * 2);
  ssize_t got;
  do {
    got = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
  } while (got < 0 && errno == EINTR);
  if (got < 0)
    throw LogFileError(QStringLiteral("Не удаётся прочитать файл %1: %2").arg(path_, SystemReason(errno)));
  if (got == 0) {
    eof_ = true;
    return false;
  }
  end_ += std::size_t(got);
  if (atStart_ && end_ >= 3) {
    atStart_ = false;
    // Checked once the first three bytes are in; begin_ then starts past the mark.
    if (skipBom_ && std::memcmp(buffer_.data(), "\xEF\xBB\xBF", 3) == 0) begin_ = 3;
  }
  return true;
}

TextEncoding RawLineReader::PrepareDecoding() {
  const TextEncoding encoding = DetectEncoding(path_);
  if (encoding == TextEncoding::Utf8) SkipUtf8ByteOrderMark();
  return encoding;
}

// The slow path of Next: the line continues beyond the bytes read so far.
bool RawLineReader::NextAcrossRefill(const char*& line, std::size_t& size) {
  std::size_t searchFrom = begin_;
  for (;;) {
    const char* start = buffer_.data() + begin_;
    const void* lf = std::memchr(buffer_.data() + searchFrom, '\n', end_ - searchFrom);
    if (lf) {
      TakeLine(start, static_cast<const char*>(lf), line, size);
      return true;
    }
    std::size_t searched = end_ - begin_;
    if (!Refill()) break;
    // Resumes after the bytes already searched, so a long line is not rescanned from its start.
    searchFrom = begin_ + searched;
  }
  if (begin_ == end_) return false;  // the file ended with a line end
  const char* start = buffer_.data() + begin_;
  const char* stop = buffer_.data() + end_;
  begin_ = end_;
  // The final line has no LF, so a CR left at its end is dropped.
  if (stop > start && stop[-1] == '\r') --stop;
  line = start;
  size = std::size_t(stop - start);
  ++lineNumber_;
  return true;
}

}  // namespace logfile
