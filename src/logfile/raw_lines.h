// Reads a logger file line by line as raw bytes, from the file in large
// blocks or from bytes already in memory. A line ends at LF, CR LF or a CR
// alone; the last line needs no line end. A line may hold at most
// MaxLineBytes bytes: no logger writes longer ones, and a longer line is
// refused after a bounded read instead of being gathered whole.
//
// The encoding of a file is decided by all of its bytes (DecideEncoding).
// A reader that needs it before the first line reads the file twice
// (PrepareDecoding); the scans read it once (ReadLinesOnce), counting each
// block for the encoding as it arrives and reading the lines with the
// encoding the bytes so far point to, which the rest of the file almost
// never overturns.
#pragma once

#include "logfile/encoding.h"
#include "logfile/file_fingerprint.h"
#include "logfile/logfile.h"

#include <QCryptographicHash>

#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace logfile {

class ReadAhead;
struct ReadAheadBlock;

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

  // Starts a pass that counts the bytes for the encoding as it reads them;
  // returns the encoding the first block points to, and drops a UTF-8 byte
  // order mark when that is UTF-8. Every line taken afterwards has been
  // counted before it is handed out.
  TextEncoding BeginCountedPass();
  // The encoding of the whole file, once the counted pass is over; a pass
  // left before the end first counts the rest of the file (without lines).
  TextEncoding CountedEncoding();
  // Starts again at the first byte, reading the bytes the counted pass saw,
  // with the encoding settled; a UTF-8 byte order mark is dropped for UTF-8.
  void Restart(TextEncoding encoding);
  // Whether the current pass passed over a UTF-8 byte order mark.
  bool SkippedByteOrderMark() const { return skippedMark_; }
  // The file as the counted pass read it, once that pass is over (after
  // CountedEncoding): the SHA-256 is taken of the bytes as they are read.
  FileFingerprint Fingerprint() const;
  // Whether reading the file failed (rather than a line being refused).
  bool ReadFailed() const { return readFailed_; }

  // Called before the buffer is refilled, that is before the lines handed
  // out so far become invalid.
  void SetBeforeRefill(std::function<void()> beforeRefill) { beforeRefill_ = std::move(beforeRefill); }

  // The next line without its line end; the pointer stays valid until the
  // buffer is refilled. False at the end of the file. Raises LogFileError
  // when reading fails or the line is longer than MaxLineBytes.
  bool Next(const char*& line, std::size_t& size) {
    // The common case inline: the line and the byte after its end are in
    // the buffer. Line ends are found 64 bytes at a time.
    for (;;) {
      if (ends_ != 0) {
        const std::size_t stop = window_ + std::size_t(__builtin_ctzll(ends_));
        if (stop - begin_ > MaxLineBytes) break;
        std::size_t next = stop + 1;
        if (data_[stop] == '\r') {
          if (next == end_) break;  // an LF may follow in the next block
          next += data_[next] == '\n';
        }
        TakeLine(stop, next, line, size);
        const std::size_t done = next - window_;
        ends_ = done >= 64 ? 0 : ends_ & (~std::uint64_t(0) << done);
        return true;
      }
      const std::size_t from = std::max(begin_, windowEnd_);
      if (end_ - from < 64) break;
      window_ = from;
      windowEnd_ = from + 64;
      ends_ = LineEnds64(data_ + from);
    }
    return NextAcrossRefill(line, size);
  }

  // 1-based number of the line last returned by Next.
  long LineNumber() const { return lineNumber_; }
  const QString& Path() const { return path_; }

private:
  // Bit i set when byte i of the 64 at p is an LF or a CR.
  static std::uint64_t LineEnds64(const char* p) {
#ifdef __SSE2__
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    std::uint64_t ends = 0;
    for (int i = 0; i < 4; ++i) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
      ends |=
          std::uint64_t(unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr)))))
          << (16 * i);
    }
    return ends;
#else
    std::uint64_t ends = 0;
    for (int i = 0; i < 64; ++i) ends |= std::uint64_t(p[i] == '\n' || p[i] == '\r') << i;
    return ends;
#endif
  }
  // Forgets the line ends found ahead, when the bytes move or begin_ jumps.
  void ForgetLineEnds() {
    ends_ = 0;
    windowEnd_ = 0;
  }
  // The first LF or CR at or after `from`, or end_ when there is none.
  std::size_t FindLineEnd(std::size_t from) const {
    const char* p = data_ + from;
    const char* const end = data_ + end_;
#ifdef __SSE2__
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    for (; end - p >= 16; p += 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      const int ends = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr)));
      if (ends != 0) return std::size_t(p - data_) + std::size_t(__builtin_ctz(unsigned(ends)));
    }
#endif
    for (; p < end; ++p)
      if (*p == '\n' || *p == '\r') return std::size_t(p - data_);
    return end_;
  }
  // Hands out the line from begin_ to `stop`; the next one starts at `next`.
  void TakeLine(std::size_t stop, std::size_t next, const char*& line, std::size_t& size) {
    line = data_ + begin_;
    size = stop - begin_;
    begin_ = next;
    ++lineNumber_;
  }
  bool NextAcrossRefill(const char*& line, std::size_t& size);
  bool TakeLineAcrossRefill(const char*& line, std::size_t& size);
  bool Refill();
  bool RefillAhead(std::size_t shift, std::size_t kept);
  void Rewind(std::size_t readLimit, bool count);
  void CountNewBytes();
  void SkipUtf8ByteOrderMark();
  [[noreturn]] void ReadError(int error);
  [[noreturn]] void LineTooLong() const;

  QString path_;
  int fd_ = -1;                 // -1 when reading from memory
  std::vector<char> buffer_;    // the bytes read from the file
  const char* data_ = nullptr;  // buffer_ or the bytes in memory
  std::size_t blockSize_ = 0;
  std::size_t begin_ = 0;    // start of the unread bytes
  std::size_t end_ = 0;      // end of the bytes read
  std::size_t scanned_ = 0;  // no line end from begin_ up to here
  // Line ends found ahead: bit i of ends_ marks one at window_ + i; from
  // begin_ up to windowEnd_ there are no others.
  std::size_t window_ = 0;
  std::size_t windowEnd_ = 0;
  std::uint64_t ends_ = 0;
  std::size_t memorySize_ = 0;
  std::size_t readLimit_ = ~std::size_t(0);  // bytes of the file this pass may read
  std::size_t readSoFar_ = 0;
  bool eof_ = false;
  bool readFailed_ = false;
  bool skippedMark_ = false;
  long lineNumber_ = 0;
  std::function<void()> beforeRefill_;

  // A large file is read ahead on a thread of its own (ReadAhead); the
  // lines then lie in its blocks, each with room in front for the
  // unfinished line of the block before.
  static constexpr std::size_t ReadAheadFrom = 4 * DefaultBlockSize;  // bytes of the file
  static constexpr std::size_t BlockRoom = MaxLineBytes + 64;
  std::size_t fileSize_ = 0;
  std::unique_ptr<ReadAhead> readAhead_;
  ReadAheadBlock* block_ = nullptr;  // the block data_ points into
  int aheadError_ = 0;               // errno of the read that stopped the thread
  bool aheadRefused_ = false;        // the system started no thread to read ahead

  // The counted pass: the census of the bytes up to counted_ (an unfinished
  // UTF-8 sequence at the end of the bytes read waits for the next block).
  bool counting_ = false;
  bool censusComplete_ = false;
  std::size_t counted_ = 0;
  std::size_t countedTotal_ = 0;  // bytes of the file the finished census saw
  Utf8Census census_;
  QCryptographicHash digest_{QCryptographicHash::Sha256};  // of the bytes read directly in the counted pass
  QByteArray sha256_;                                      // once the counted pass is over
  QDateTime modified_;                                     // when the file was opened
};

// Runs pass(encoding), which reads every line of the reader and returns
// what it found, over one read of the file. When the whole file settles on
// another encoding than its first block pointed to, the pass runs again
// from the first line with that encoding. A line the pass refuses is
// reported only once the encoding is settled, so that the message is the
// one of the settled encoding's reading.
template <typename Pass>
auto ReadLinesOnce(RawLineReader& reader, Pass pass) {
  const TextEncoding guess = reader.BeginCountedPass();
  try {
    auto found = pass(guess);
    if (reader.CountedEncoding() == guess) return found;
  } catch (const LogFileError&) {
    if (reader.ReadFailed() || reader.CountedEncoding() == guess) throw;
  }
  const TextEncoding settled = reader.CountedEncoding();
  reader.Restart(settled);
  return pass(settled);
}

}  // namespace logfile
