#include "workbook/ooxml/part_compressor.h"

#include "workbook/ooxml/chunked_deflate.h"
#include "workbook/ooxml/part_checksum.h"
#include "workbook/ooxml/zip_stream.h"
#include "workbook/workbook_error.h"

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <zlib.h>

namespace workbook::ooxml {

namespace {

// Input bytes compressed at a time: a chunk ends with the piece that
// brings it to this size or past it.
constexpr std::size_t kChunkBytes = 1 << 20;

// A chunk on its way through: made, compressed, written.
struct Chunk {
  enum class State { Free, Made, Compressing, Compressed };
  State state = State::Free;
  std::string text;
  bool last = false;  // of its part
  std::vector<unsigned char> deflated;
  std::size_t deflatedSize = 0;
  std::uint32_t crc = 0;  // of the text
  std::exception_ptr failure;
};

void Compress(Chunk& chunk, ChunkedDeflate& deflate) {
  try {
    chunk.crc = PartChecksum(0, chunk.text.data(), chunk.text.size());
    chunk.deflatedSize = deflate.Deflate(chunk.text.data(), chunk.text.size(), chunk.last, chunk.deflated);
  } catch (...) {
    chunk.failure = std::current_exception();
  }
}

// A ring of chunks in the order they are made, one more than there are
// threads (about 2.3 MiB each: the text and its compressed bytes). The
// caller's thread makes them and writes them out; helper threads compress
// them, and so does the caller's thread whenever the ring is full.
class ChunkRing {
public:
  ChunkRing(int level, unsigned threads) : chunks_(threads > 1 ? threads + 1 : 1), deflate_(level) {
    for (Chunk& c : chunks_) c.text.reserve(kChunkBytes + (1 << 18));
    helpers_.reserve(threads);
    for (unsigned t = 1; t < threads; ++t) {
      try {
        helpers_.emplace_back([this, level] { Help(level); });
      } catch (const std::system_error&) {
        break;  // the system starts no more threads: fewer do the work
      }
    }
  }

  ~ChunkRing() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    made_.notify_all();
    for (std::thread& t : helpers_) t.join();
  }

  // The chunk to make next, once there is room for it.
  Chunk& Next(ZipStream& zip) {
    std::unique_lock<std::mutex> lock(mutex_);
    Advance(lock, zip, [this] { return made_count_ - written_ < chunks_.size(); });
    return chunks_[made_count_ % chunks_.size()];
  }

  // The chunk from Next() is made.
  void Made() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      chunks_[made_count_ % chunks_.size()].state = Chunk::State::Made;
      ++made_count_;
    }
    made_.notify_one();
  }

  // Writes every chunk made so far; returns the CRC-32 of the texts of the
  // chunks written since the last flush.
  std::uint32_t Flush(ZipStream& zip) {
    std::unique_lock<std::mutex> lock(mutex_);
    Advance(lock, zip, [this] { return written_ == made_count_; });
    const std::uint32_t crc = crc_;
    crc_ = 0;
    return crc;
  }

private:
  // Writes the compressed chunks that are due until `enough`; meanwhile
  // compresses a made chunk on this thread, or waits for a helper.
  template <class Enough>
  void Advance(std::unique_lock<std::mutex>& lock, ZipStream& zip, Enough enough) {
    for (;;) {
      while (written_ < made_count_ && chunks_[written_ % chunks_.size()].state == Chunk::State::Compressed) {
        Chunk& c = chunks_[written_ % chunks_.size()];
        lock.unlock();
        if (c.failure) std::rethrow_exception(c.failure);
        zip.Write(c.deflated.data(), c.deflatedSize);
        crc_ = crc32_combine(crc_, c.crc, z_off_t(c.text.size()));
        lock.lock();
        c.state = Chunk::State::Free;
        ++written_;
      }
      if (enough()) return;
      if (Chunk* c = OldestMade()) {
        c->state = Chunk::State::Compressing;
        lock.unlock();
        Compress(*c, deflate_);
        lock.lock();
        c->state = Chunk::State::Compressed;
      } else {
        compressed_.wait(lock);
      }
    }
  }

  Chunk* OldestMade() {
    for (std::size_t i = written_; i < made_count_; ++i)
      if (chunks_[i % chunks_.size()].state == Chunk::State::Made) return &chunks_[i % chunks_.size()];
    return nullptr;
  }

  void Help(int level) {
    // A compressor of this thread's own (made here so that the caller's
    // thread does not wait for it).
    std::unique_ptr<ChunkedDeflate> deflate;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      if (stopping_) return;
      Chunk* c = OldestMade();
      if (!c) {
        made_.wait(lock);
        continue;
      }
      c->state = Chunk::State::Compressing;
      lock.unlock();
      if (!deflate) {
        try {
          deflate = std::make_unique<ChunkedDeflate>(level);
        } catch (...) {
          c->failure = std::current_exception();
        }
      }
      if (deflate) Compress(*c, *deflate);
      lock.lock();
      c->state = Chunk::State::Compressed;
      compressed_.notify_all();
    }
  }

  std::vector<Chunk> chunks_;
  ChunkedDeflate deflate_;  // the caller's thread's
  std::vector<std::thread> helpers_;
  std::mutex mutex_;
  std::condition_variable made_, compressed_;
  std::size_t made_count_ = 0, written_ = 0;  // chunks since the start
  std::uint32_t crc_ = 0;                     // of the chunks written since the last flush
  bool stopping_ = false;
};

}  // namespace

void DeflateParts(std::vector<PackagePart>& parts, int level, unsigned threads, ZipStream& zip,
                  const std::function<bool(double made)>& made) {
  ChunkRing ring(level, threads);
  std::string piece;                // a source makes each piece from empty
  double work = 0, workBefore = 0;  // of all parts, of the parts before this one
  for (const PackagePart& part : parts) work += double(part.source->Work());
  for (PackagePart& part : parts) {
    zip.BeginEntry(part.name);
    std::uint64_t size = 0;
    for (bool more = true; more;) {
      Chunk& chunk = ring.Next(zip);
      chunk.text.clear();
      while (more && chunk.text.size() < kChunkBytes) {
        piece.clear();
        more = part.source->Next(piece);
        chunk.text += piece;
      }
      chunk.last = !more;
      chunk.failure = nullptr;
      size += chunk.text.size();
      ring.Made();
      if (made && !made((workBefore + double(part.source->WorkDone())) / work)) throw SaveStopped();
    }
    zip.EndEntry(ring.Flush(zip), size);
    workBefore += double(part.source->Work());
    part.source.reset();  // done with it
  }
}

}  // namespace workbook::ooxml
