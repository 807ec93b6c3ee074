// Reads a file line by line as raw bytes, in large blocks. A line ends at LF;
// a CR before the LF is dropped. The last line needs no line end.
#pragma once

#include "logfile/encoding.h"

#include <QString>
#include <cstddef>
#include <cstring>
#include <functional>
#include <vector>

namespace logfile {

class RawLineReader {
public:
  static constexpr std::size_t DefaultBlockSize = 256 * 1024;

  // Opens the file; raises LogFileError naming the file and the system's
  // reason when it cannot be opened. Reads blockSize bytes at a time.
  explicit RawLineReader(const QString& path, std::size_t blockSize = DefaultBlockSize);
  ~RawLineReader();
  RawLineReader(const RawLineReader&) = delete;
  RawLineReader& operator=(const RawLineReader&) = delete;

  // Drops a UTF-8 byte order mark at the start of the file.
  void SkipUtf8ByteOrderMark() { skipBom_ = true; }

  // Detects the file's encoding and, for UTF-8, drops the byte order mark.
  TextEncoding PrepareDecoding();

  // Called before the buffer is refilled, that is before the lines handed
  // out so far become invalid.
  void SetBeforeRefill(std::function<void()> beforeRefill) { beforeRefill_ = std::move(beforeRefill); }

  // The next line without its line end; the pointer stays valid until the
  // buffer is refilled. False at the end of the file. Raises LogFileError
  // when reading fails.
  bool Next(const char*& line, std::size_t& size) {
    // The common case inline: a whole line is in the buffer.
    const char* start = buffer_.data() + begin_;
    const void* lf = std::memchr(start, '\n', end_ - begin_);
    if (!lf) return NextAcrossRefill(line, size);
    TakeLine(start, static_cast<const char*>(lf), line, size);
    return true;
  }

  // Reading without line splitting: reads more and gives every byte not yet
  // consumed. False at the end of the file (unconsumed bytes are then left).
  bool ReadMore(const char*& data, std::size_t& size) {
    if (!Refill()) return false;
    data = buffer_.data() + begin_;
    size = end_ - begin_;
    return true;
  }
  void Consume(std::size_t size) { begin_ += size; }

  // 1-based number of the line last returned by Next.
  long LineNumber() const { return lineNumber_; }
  const QString& Path() const { return path_; }

private:
  // Hands out the line from `start` to the LF at `lf` (a CR before it dropped).
  void TakeLine(const char* start, const char* lf, const char*& line, std::size_t& size) {
    begin_ = std::size_t(lf - buffer_.data()) + 1;
    const char* stop = lf > start && lf[-1] == '\r' ? lf - 1 : lf;
    line = start;
    size = std::size_t(stop - start);
    ++lineNumber_;
  }
  bool NextAcrossRefill(const char*& line, std::size_t& size);
  bool Refill();

  QString path_;
  int fd_ = -1;
  std::vector<char> buffer_;
  std::size_t blockSize_;
  std::size_t begin_ = 0;  // start of the unread bytes
  std::size_t end_ = 0;    // end of the bytes read
  bool eof_ = false;
  bool skipBom_ = false;
  bool atStart_ = true;
  long lineNumber_ = 0;
  std::function<void()> beforeRefill_;
};

}  // namespace logfile
