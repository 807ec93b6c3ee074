/*
 * Runs one thread that fills a fixed pool of blocks from a file descriptor while the caller drains
 * them. Blocks move from free_ to filled_ in Run and back through Take and Give, all under mutex_,
 * with changed_ waking either side. Each block has room_ spare bytes before its data, where Count
 * puts the previous block's unfinished UTF-8 sequence. The thread stops after pushing one block of
 * size 0, which marks the end of the file or a failed read, or when the destructor sets stop_.
 */
#include "logfile/read_ahead.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace logfile {

ReadAhead::ReadAhead(int fd, std::size_t blockSize, std::size_t room, std::size_t limit, bool count)
    : fd_(fd), blockSize_(blockSize), room_(room), left_(limit), count_(count) {
  for (int i = 0; i < BlockCount; ++i) {
    blocks_.push_back(std::make_unique<Block>());
    // Bytes(room_) points past the room, so room_ bytes stay free in front of the data.
    blocks_.back()->storage.reset(new char[room + blockSize]);
    free_.push_back(blocks_.back().get());
  }
  thread_ = std::thread([this] { Run(); });
}

ReadAhead::~ReadAhead() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Setting stop_ under the lock before notifying keeps the thread from missing the wakeup.
    stop_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void ReadAhead::Run() {
  for (;;) {
    Block* block;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      changed_.wait(lock, [this] { return stop_ || !free_.empty(); });
      if (stop_) return;
      block = free_.front();
      free_.pop_front();
    }
    // Only this thread reads the file and touches left_, census_, digest_ and unfinished_, so they
    // need no lock.
    ssize_t got = 0;
    block->error = 0;
    const std::size_t want = std::min(blockSize_, left_);
    // With left_ at 0 no read is made and the block goes out with size 0, which ends the stream as
    // the end of the file does.
    if (want > 0) {
      do {
        got = ::read(fd_, block->Bytes(room_), want);
      } while (got < 0 && errno == EINTR);
      // A read interrupted by a signal is retried; any other failure keeps errno and becomes an
      // empty block.
      if (got < 0) {
        block->error = errno;
        got = 0;
      }
    }
    block->size = std::size_t(got);
    left_ -= block->size;
    if (count_ && block->error == 0) Count(*block);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      filled_.push_back(block);
    }
    changed_.notify_all();
    if (got == 0) return;  // the end of the file, or a failed read: nothing more comes
  }
}

// The unfinished sequence of the block before goes just in front of this
// block's bytes, into the room, which the taker overwrites only later.
void ReadAhead::Count(Block& block) {
  auto* bytes = reinterpret_cast<unsigned char*>(block.Bytes(room_));
  const unsigned char* p = bytes - unfinishedSize_;
  // The carried sequence and the new bytes form one run from p to end for the census.
  std::memcpy(bytes - unfinishedSize_, unfinished_, unfinishedSize_);
  const unsigned char* end = bytes + block.size;
  // The last argument is true only for the empty end block, so a sequence still unfinished is
  // counted as the file's end.
  census_.Count(p, end, block.size == 0);
  digest_.addData(QByteArrayView(block.Bytes(room_), qsizetype(block.size)));
  if (block.size == 0) block.sha256 = digest_.result().toHex();
  // The bytes still between p and end become the sequence carried into the next block.
  unfinishedSize_ = std::size_t(end - p);
  std::memcpy(unfinished_, p, unfinishedSize_);
  block.census = census_;
}

ReadAhead::Block* ReadAhead::Take() {
  std::unique_lock<std::mutex> lock(mutex_);
  // The taker stops after a block of size 0, since the thread fills nothing after it.
  changed_.wait(lock, [this] { return !filled_.empty(); });
  Block* block = filled_.front();
  filled_.pop_front();
  return block;
}

void ReadAhead::Give(Block* block) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // With all four blocks held by the taker, the thread waits here for one to come back.
    free_.push_back(block);
  }
  changed_.notify_all();
}

}  // namespace logfile
