#include "logfile/rawlines.h"

#include "logfile/file_name.h"
#include "logfile/logfile.h"
#include "logfile/system_reason.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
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
  if (fd_ < 0)
    throw LogFileError(QStringLiteral("Не удаётся открыть файл %1: %2").arg(path, SystemReason(errno)));
  struct stat st;
  if (::fstat(fd_, &st) != 0) {
    const int error = errno;
    ::close(fd_);
    throw LogFileError(QStringLiteral("Не удаётся открыть файл %1: %2").arg(path, SystemReason(error)));
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd_);
    throw LogFileError(QStringLiteral("Файл %1 не прочитан: это %2, а не файл регистратора")
                           .arg(path, KindOfSpecialFile(st.st_mode)));
  }
}

RawLineReader::RawLineReader(const char* data, std::size_t size, const QString& name)
    : path_(name), data_(data), memorySize_(size) {
  Rewind(size);
}

RawLineReader::~RawLineReader() {
  if (fd_ >= 0) ::close(fd_);
}

void RawLineReader::LineTooLong() const {
  throw LogFileError(QStringLiteral("Файл %1, строка %2: строка длиннее %3 байт; это не файл регистратора")
                         .arg(path_)
                         .arg(lineNumber_ + 1)
                         .arg(qulonglong(MaxLineBytes)));
}

void RawLineReader::Rewind(std::size_t readLimit) {
  begin_ = 0;
  lineNumber_ = 0;
  if (fd_ < 0) {
    end_ = std::min(readLimit, memorySize_);
    eof_ = true;
    lf_ = Find('\n', 0);
    cr_ = Find('\r', 0);
    return;
  }
  if (::lseek(fd_, 0, SEEK_SET) != 0)
    throw LogFileError(QStringLiteral("Не удаётся прочитать файл %1: %2").arg(path_, SystemReason(errno)));
  end_ = lf_ = cr_ = 0;
  readLimit_ = readLimit;
  readSoFar_ = 0;
  eof_ = false;
}

bool RawLineReader::Refill() {
  if (eof_) return false;
  if (beforeRefill_) beforeRefill_();
  // Keep the unfinished line at the front; grow the buffer when little room is left.
  const std::size_t shift = begin_;
  const std::size_t searched = end_ - shift;  // no LF there, and no CR before its last byte
  const bool crPending = cr_ < end_;          // a CR as the last byte read
  if (shift > 0) std::memmove(buffer_.data(), buffer_.data() + shift, searched);
  begin_ = 0;
  end_ = searched;
  if (buffer_.size() - end_ < blockSize_ / 2) buffer_.resize(buffer_.size() * 2);
  data_ = buffer_.data();
  const std::size_t room = std::min(buffer_.size() - end_, readLimit_ - readSoFar_);
  ssize_t got = 0;
  if (room > 0) {
    do {
      got = ::read(fd_, buffer_.data() + end_, room);
    } while (got < 0 && errno == EINTR);
    if (got < 0)
      throw LogFileError(QStringLiteral("Не удаётся прочитать файл %1: %2").arg(path_, SystemReason(errno)));
  }
  if (got == 0) {
    eof_ = true;
    lf_ = end_;
    cr_ = crPending ? end_ - 1 : end_;
    return false;
  }
  end_ += std::size_t(got);
  readSoFar_ += std::size_t(got);
  lf_ = Find('\n', searched);
  cr_ = crPending ? searched - 1 : Find('\r', searched);
  return true;
}

TextEncoding RawLineReader::PrepareDecoding() {
  Utf8Census census;
  std::size_t total = memorySize_;
  if (fd_ < 0) {
    const auto* p = reinterpret_cast<const unsigned char*>(data_);
    census.Count(p, p + memorySize_, true);
  } else {
    Rewind(~std::size_t(0));
    std::size_t pending = 0;  // bytes of a sequence that goes on in the next block
    for (;;) {
      ssize_t got;
      do {
        got = ::read(fd_, buffer_.data() + pending, buffer_.size() - pending);
      } while (got < 0 && errno == EINTR);
      if (got < 0)
        throw LogFileError(QStringLiteral("Не удаётся прочитать файл %1: %2").arg(path_, SystemReason(errno)));
      const auto* begin = reinterpret_cast<const unsigned char*>(buffer_.data());
      const auto* p = begin;
      const auto* end = begin + pending + std::size_t(got);
      census.Count(p, end, got == 0);
      if (got == 0) break;
      total += std::size_t(got);
      pending = std::size_t(end - p);
      std::memmove(buffer_.data(), p, pending);
    }
  }
  const TextEncoding encoding = DecideEncoding(census);
  Rewind(total);
  if (encoding == TextEncoding::Utf8) {
    if (fd_ >= 0) Refill();
    if (end_ >= 3 && std::memcmp(data_, "\xEF\xBB\xBF", 3) == 0) begin_ = 3;
  }
  return encoding;
}

// The slow path of Next: the line end is not in the buffer yet, or a CR is
// its last byte, or the line is too long.
bool RawLineReader::NextAcrossRefill(const char*& line, std::size_t& size) {
  for (;;) {
    if (lf_ < begin_) lf_ = Find('\n', begin_);
    if (cr_ < begin_) cr_ = Find('\r', begin_);
    std::size_t stop, next;
    if (lf_ < cr_) stop = lf_, next = lf_ + 1;
    else if (cr_ + 1 < end_) stop = cr_, next = data_[cr_ + 1] == '\n' ? cr_ + 2 : cr_ + 1;
    else if (eof_ && begin_ < end_) stop = std::min(cr_, end_), next = end_;  // the last line
    else if (eof_) return false;
    else {
      if (end_ - begin_ > MaxLineBytes) LineTooLong();
      Refill();
      continue;
    }
    if (stop - begin_ > MaxLineBytes) LineTooLong();
    TakeLine(stop, next, line, size);
    return true;
  }
}

}  // namespace logfile
