#include "logfile/raw_lines.h"

#include "logfile/file_name.h"
#include "logfile/logfile.h"
#include "logfile/read_ahead.h"
#include "logfile/system_reason.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace logfile {
namespace {

// What a file that is not a regular file is, in the words of the message.
QString KindOfSpecialFile(mode_t mode) {
  if (S_ISDIR(mode)) return QStringLiteral("каталог");
  if (S_ISFIFO(mode)) return QStringLiteral("именованный канал");
  if (S_ISSOCK(mode)) return QStringLiteral("сокет");
  if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("устройство");
  return QStringLiteral("не обычный файл");
}

}  // namespace

RawLineReader::RawLineReader(const QString& path, std::size_t blockSize)
    : path_(path), buffer_(blockSize), data_(buffer_.data()), blockSize_(blockSize) {
  // Without O_NONBLOCK, opening a named pipe waits for a writer.
  const QByteArray name = FileNameBytes(path);
  do {
    fd_ = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) throw LogFileError(QStringLiteral("Не удаётся открыть файл %1: %2").arg(path, SystemReason(errno)));
  struct stat st;
  if (::fstat(fd_, &st) != 0) {
    const int error = errno;
    ::close(fd_);
    throw LogFileError(QStringLiteral("Не удаётся открыть файл %1: %2").arg(path, SystemReason(error)));
  }
  fileSize_ = std::size_t(st.st_size);
  modified_ = QDateTime::fromSecsSinceEpoch(st.st_mtim.tv_sec).addMSecs(st.st_mtim.tv_nsec / 1000000);
  if (!S_ISREG(st.st_mode)) {
    ::close(fd_);
    throw LogFileError(
        QStringLiteral("Файл %1 не прочитан: это %2, а не файл регистратора").arg(path, KindOfSpecialFile(st.st_mode)));
  }
}

RawLineReader::RawLineReader(const char* data, std::size_t size, const QString& name)
    : path_(name), data_(data), memorySize_(size) {
  Rewind(size, false);
}

RawLineReader::~RawLineReader() {
  readAhead_.reset();  // its thread reads the file
  if (fd_ >= 0) ::close(fd_);
}

void RawLineReader::ReadError(int error) {
  readFailed_ = true;
  throw LogFileError(QStringLiteral("Не удаётся прочитать файл %1: %2").arg(path_, SystemReason(error)));
}

void RawLineReader::LineTooLong() const {
  throw LogFileError(QStringLiteral("Файл %1, строка %2: строка длиннее %3 байт; это не файл регистратора")
                         .arg(path_)
                         .arg(lineNumber_ + 1)
                         .arg(qulonglong(MaxLineBytes)));
}

void RawLineReader::Rewind(std::size_t readLimit, bool count) {
  begin_ = scanned_ = counted_ = 0;
  skippedMark_ = false;
  ForgetLineEnds();
  lineNumber_ = 0;
  counting_ = count;
  if (count) {
    census_ = Utf8Census();
    censusComplete_ = false;
    digest_.reset();
    sha256_.clear();
  }
  if (fd_ < 0) {
    end_ = std::min(readLimit, memorySize_);
    eof_ = true;
    if (count) digest_.addData(QByteArrayView(data_, qsizetype(end_)));
    CountNewBytes();
    return;
  }
  readAhead_.reset();
  block_ = nullptr;
  aheadError_ = 0;
  data_ = buffer_.data();
  if (::lseek(fd_, 0, SEEK_SET) != 0) ReadError(errno);
  end_ = 0;
  readLimit_ = readLimit;
  readSoFar_ = 0;
  eof_ = false;
}

// Counts the bytes read since the last count; at the end of the file, an
// unfinished sequence too.
void RawLineReader::CountNewBytes() {
  if (!counting_) return;
  const auto* begin = reinterpret_cast<const unsigned char*>(data_);
  const auto* p = begin + counted_;
  census_.Count(p, begin + end_, eof_);
  counted_ = std::size_t(p - begin);
  if (eof_) {
    censusComplete_ = true;
    countedTotal_ = fd_ < 0 ? end_ : readSoFar_;
    sha256_ = digest_.result().toHex();
  }
}

bool RawLineReader::Refill() {
  if (eof_) return false;
  if (beforeRefill_) beforeRefill_();
  ForgetLineEnds();
  // Keep the unfinished line at the front; grow the buffer when little room is left.
  const std::size_t shift = begin_;
  const std::size_t kept = end_ - shift;
  if (!readAhead_ && !aheadRefused_ && blockSize_ == DefaultBlockSize && fileSize_ >= ReadAheadFrom) {
    try {
      readAhead_ = std::make_unique<ReadAhead>(fd_, blockSize_, BlockRoom, readLimit_ - readSoFar_, counting_);
    } catch (const std::system_error&) {
      aheadRefused_ = true;  // the system starts no more threads: the file is read on this one
    }
  }
  if (readAhead_) return RefillAhead(shift, kept);
  if (shift > 0) std::memmove(buffer_.data(), buffer_.data() + shift, kept);
  begin_ = 0;
  end_ = kept;
  scanned_ -= std::min(scanned_, shift);
  counted_ -= std::min(counted_, shift);  // bytes not yet counted belong to the unfinished line
  if (buffer_.size() - end_ < blockSize_ / 2) buffer_.resize(buffer_.size() * 2);
  data_ = buffer_.data();
  const std::size_t room = std::min(buffer_.size() - end_, readLimit_ - readSoFar_);
  ssize_t got = 0;
  if (room > 0) {
    do {
      got = ::read(fd_, buffer_.data() + end_, room);
    } while (got < 0 && errno == EINTR);
    if (got < 0) ReadError(errno);
  }
  if (counting_) digest_.addData(QByteArrayView(buffer_.data() + end_, qsizetype(got)));
  end_ += std::size_t(got);
  readSoFar_ += std::size_t(got);
  eof_ = got == 0;
  CountNewBytes();
  return got > 0;
}

// Refill from the blocks read ahead: the unfinished line goes into the room
// in front of the next block.
bool RawLineReader::RefillAhead(std::size_t shift, std::size_t kept) {
  // After a failed read the thread has stopped; the reader stays failed.
  if (aheadError_ != 0) ReadError(aheadError_);
  ReadAheadBlock* next = readAhead_->Take();
  if (next->error != 0) {
    aheadError_ = next->error;
    ReadError(aheadError_);
  }
  char* bytes = next->Bytes(BlockRoom) - kept;  // kept is at most MaxLineBytes + 1
  std::memcpy(bytes, data_ + shift, kept);
  if (block_) readAhead_->Give(block_);
  block_ = next;
  data_ = bytes;
  begin_ = 0;
  end_ = kept + next->size;
  scanned_ -= std::min(scanned_, shift);
  counted_ -= std::min(counted_, shift);
  readSoFar_ += next->size;
  eof_ = next->size == 0;
  if (counting_) {  // counted on the reading thread
    census_ = next->census;
    counted_ = end_;
    if (eof_) {
      censusComplete_ = true;
      countedTotal_ = readSoFar_;
      sha256_ = next->sha256;
    }
  }
  return !eof_;
}

void RawLineReader::SkipUtf8ByteOrderMark() {
  if (fd_ >= 0 && end_ < 3) Refill();
  skippedMark_ = end_ >= 3 && std::memcmp(data_, "\xEF\xBB\xBF", 3) == 0;
  if (skippedMark_) begin_ = scanned_ = 3;
  ForgetLineEnds();
}

TextEncoding RawLineReader::BeginCountedPass() {
  beforeRefill_ = nullptr;
  Rewind(~std::size_t(0), true);
  if (fd_ >= 0) Refill();
  const TextEncoding guess = DecideEncoding(census_);
  if (guess == TextEncoding::Utf8) SkipUtf8ByteOrderMark();
  return guess;
}

TextEncoding RawLineReader::CountedEncoding() {
  if (!censusComplete_) {
    beforeRefill_ = nullptr;  // no more lines are handed out in this pass
    while (!eof_) {
      begin_ = scanned_ = counted_;  // only an unfinished sequence is kept
      ForgetLineEnds();
      Refill();
    }
  }
  return DecideEncoding(census_);
}

FileFingerprint RawLineReader::Fingerprint() const {
  return {path_, qint64(countedTotal_), modified_, censusComplete_ ? sha256_ : QByteArray()};
}

void RawLineReader::Restart(TextEncoding encoding) {
  beforeRefill_ = nullptr;
  Rewind(countedTotal_, false);
  if (encoding == TextEncoding::Utf8) SkipUtf8ByteOrderMark();
}

TextEncoding RawLineReader::PrepareDecoding() {
  BeginCountedPass();
  const TextEncoding encoding = CountedEncoding();
  Restart(encoding);
  return encoding;
}

// The slow path of Next: fewer than 64 bytes are left to search, or the
// line end is not in the buffer yet, or a CR is its last byte, or the line
// is too long.
bool RawLineReader::NextAcrossRefill(const char*& line, std::size_t& size) {
  if (!TakeLineAcrossRefill(line, size)) return false;
  ForgetLineEnds();  // the search ahead starts again after this line
  return true;
}

bool RawLineReader::TakeLineAcrossRefill(const char*& line, std::size_t& size) {
  for (;;) {
    const std::size_t stop = FindLineEnd(std::max(begin_, scanned_));
    if (stop < end_) {
      if (stop - begin_ > MaxLineBytes) LineTooLong();
      if (data_[stop] == '\n') {
        TakeLine(stop, stop + 1, line, size);
      } else if (stop + 1 < end_ || eof_) {
        TakeLine(stop, stop + 1 < end_ && data_[stop + 1] == '\n' ? stop + 2 : stop + 1, line, size);
      } else {
        scanned_ = stop;  // a CR as the last byte read: an LF may follow
        Refill();
        continue;
      }
      return true;
    }
    if (eof_) {
      if (begin_ == end_) return false;
      if (end_ - begin_ > MaxLineBytes) LineTooLong();
      TakeLine(end_, end_, line, size);  // the last line, without a line end
      return true;
    }
    if (end_ - begin_ > MaxLineBytes) LineTooLong();
    scanned_ = end_;
    Refill();
  }
}

}  // namespace logfile
