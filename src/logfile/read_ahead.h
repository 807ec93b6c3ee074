// Reads a file's blocks on a thread of its own, a few blocks ahead of the
// reader that takes them, so that copying the bytes from the system (and
// counting them for the encoding) and reading the lines in them overlap.
// Each block leaves room in front of its bytes, where the taker puts the
// unfinished line of the block before.
#pragma once

#include "logfile/encoding.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace logfile {

struct ReadAheadBlock {
  std::unique_ptr<char[]> storage;  // room, then the bytes read
  std::size_t size = 0;             // bytes read; 0 at the end of the file or when reading failed
  int error = 0;                    // errno of a failed read
  Utf8Census census;                // of the file up to this block's end, when counting
  QByteArray sha256;                // of all the bytes read, in the end-of-file block when counting
  char* Bytes(std::size_t room) { return storage.get() + room; }
};

class ReadAhead {
public:
  using Block = ReadAheadBlock;

  // Starts reading `fd` from its current offset, at most `limit` bytes,
  // `blockSize` bytes at a time into blocks with `room` bytes in front;
  // with `count`, each block comes counted (an unfinished UTF-8 sequence at
  // its end is counted with the next block, or as the file's end).
  ReadAhead(int fd, std::size_t blockSize, std::size_t room, std::size_t limit, bool count);
  // Stops the thread; the file stays open.
  ~ReadAhead();
  ReadAhead(const ReadAhead&) = delete;
  ReadAhead& operator=(const ReadAhead&) = delete;

  // The next block, waiting for it; the taker gives it back when done.
  Block* Take();
  void Give(Block* block);

private:
  void Run();
  void Count(Block& block);

  static constexpr int BlockCount = 4;
  const int fd_;
  const std::size_t blockSize_;
  const std::size_t room_;
  std::size_t left_;  // bytes the thread may still read
  const bool count_;
  Utf8Census census_;
  QCryptographicHash digest_{QCryptographicHash::Sha256};
  unsigned char unfinished_[4];  // an unfinished sequence at the end of the last block
  std::size_t unfinishedSize_ = 0;
  std::vector<std::unique_ptr<Block>> blocks_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Block*> free_, filled_;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace logfile
