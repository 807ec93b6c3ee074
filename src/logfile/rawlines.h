// Reads a logger file line by line as raw bytes, from the file in large
// blocks or from bytes already in memory. A line ends at LF, CR LF or a CR
// alone; the last line needs no line end. A line may hold at most
// MaxLineBytes bytes: no logger writes longer ones, and a longer line is
// refused after a bounded read instead of being gathered whole.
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
  static constexpr std::size_t MaxLineBytes = 64 * 1024;

  // Opens the file; raises LogFileError naming the file and the system's
  // reason when it cannot be opened, or when it is not a regular file (a
  // pipe or a device would block or never end). The file is opened once:
  // every pass of this reader reads the same open file. Reads blockSize
  // bytes at a time.
  explicit RawLineReader(const QString& path, std::size_t blockSize = DefaultBlockSize);
  // Reads `size` bytes at `data`, which must outlive the reader; `name`
  // stands for the file in messages.
  RawLineReader(const char* data, std::size_t size, const QString& name);
  ~RawLineReader();
  RawLineReader(const RawLineReader&) = delete;
  RawLineReader& operator=(const RawLineReader&) = delete;

  // Detects the encoding from a pass over all the bytes (DecideEncoding),
  // then starts again at the first byte, dropping a UTF-8 byte order mark
  // when the encoding is UTF-8. Call it before the first line is taken. The
  // lines that follow come from the bytes the pass saw: a file that grows
  // meanwhile is read as it was.
  TextEncoding PrepareDecoding();

  // Called before the buffer is refilled, that is before the lines handed
  // out so far become invalid.
  void SetBeforeRefill(std::function<void()> beforeRefill) { beforeRefill_ = std::move(beforeRefill); }

  // The next line without its line end; the pointer stays valid until the
  // buffer is refilled. False at the end of the file. Raises LogFileError
  // when reading fails or the line is longer than MaxLineBytes.
  bool Next(const char*& line, std::size_t& size) {
    // The common case inline: the line and the byte after its end are in the buffer.
    if (lf_ < begin_) lf_ = Find('\n', begin_);
    if (cr_ < begin_) cr_ = Find('\r', begin_);
    if (lf_ < cr_) {
      if (lf_ - begin_ <= MaxLineBytes) {
        TakeLine(lf_, lf_ + 1, line, size);
        return true;
      }
    } else if (cr_ + 1 < end_ && cr_ - begin_ <= MaxLineBytes) {
      TakeLine(cr_, data_[cr_ + 1] == '\n' ? cr_ + 2 : cr_ + 1, line, size);
      return true;
    }
    return NextAcrossRefill(line, size);
  }

  // 1-based number of the line last returned by Next.
  long LineNumber() const { return lineNumber_; }
  const QString& Path() const { return path_; }

private:
  // The first `c` at or after `from`, or end_ when there is none.
  std::size_t Find(char c, std::size_t from) const {
    const void* at = std::memchr(data_ + from, c, end_ - from);
    return at ? std::size_t(static_cast<const char*>(at) - data_) : end_;
  }
  // Hands out the line from begin_ to `stop`; the next one starts at `next`.
  void TakeLine(std::size_t stop, std::size_t next, const char*& line, std::size_t& size) {
    line = data_ + begin_;
    size = stop - begin_;
    begin_ = next;
    ++lineNumber_;
  }
  bool NextAcrossRefill(const char*& line, std::size_t& size);
  bool Refill();
  void Rewind(std::size_t readLimit);
  [[noreturn]] void LineTooLong() const;

  QString path_;
  int fd_ = -1;                 // -1 when reading from memory
  std::vector<char> buffer_;    // the bytes read from the file
  const char* data_ = nullptr;  // buffer_ or the bytes in memory
  std::size_t blockSize_ = 0;
  std::size_t begin_ = 0;  // start of the unread bytes
  std::size_t end_ = 0;    // end of the bytes read
  std::size_t lf_ = 0;     // next LF at or after begin_, end_ when none yet
  std::size_t cr_ = 0;     // next CR at or after begin_, end_ when none yet
  std::size_t memorySize_ = 0;
  std::size_t readLimit_ = ~std::size_t(0);  // bytes of the file this pass may read
  std::size_t readSoFar_ = 0;
  bool eof_ = false;
  long lineNumber_ = 0;
  std::function<void()> beforeRefill_;
};

}  // namespace logfile
