#include "workbook/ooxml/part_compressor.h"

#include "workbook/ooxml/chunked_deflate.h"
#include "workbook/ooxml/part_checksum.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <new>
#include <stdexcept>
#include <thread>
#include <sys/mman.h>
#include <cstring>

namespace workbook::ooxml {

namespace {

// A small part fits in the first block; a large one goes on in blocks of
// one huge page each.
constexpr std::size_t kFirstBlock = 1 << 16;
constexpr std::size_t kHugePage = 1 << 21;

// Room for zlib's next output: the last block's free space, or a new block.
DeflatedBlock& Room(CompressedPart& out) {
  if (out.deflated.empty()) out.deflated.emplace_back(kFirstBlock);
  else if (out.deflated.back().FreeBytes() == 0) out.deflated.emplace_back(kHugePage);
  return out.deflated.back();
}

// Input bytes compressed at a time: each chunk is deflated on its own and
// joined to the stream (chunked_deflate.h).
constexpr std::size_t kChunkBytes = 1 << 20;

// Appends deflated bytes to the part's blocks.
void Append(CompressedPart& out, const unsigned char* bytes, std::size_t size) {
  out.deflatedSize += size;
  while (size > 0) {
    DeflatedBlock& block = Room(out);
    const std::size_t n = std::min(size, block.FreeBytes());
    std::memcpy(block.FreeSpace(), bytes, n);
    block.Grow(n);
    bytes += n;
    size -= n;
  }
}

void Compress(PackagePart& part, int level, CompressedPart& out) {
  out.name = part.name;
  ChunkedDeflate deflate(level, [&out](const unsigned char* bytes, std::size_t size) { Append(out, bytes, size); });
  std::string piece, chunk;
  std::uint32_t crc = 0;
  bool more = true;
  while (more) {
    piece.clear();
    more = part.source->Next(piece);
    out.size += piece.size();
    crc = PartChecksum(crc, piece.data(), piece.size());
    chunk += piece;
    if (!more || chunk.size() >= kChunkBytes) {
      deflate.Add(chunk.data(), chunk.size(), !more);
      chunk.clear();
    }
  }
  out.crc = crc;
  part.source.reset();  // done with it
}

}  // namespace

DeflatedBlock::DeflatedBlock(std::size_t capacity) : capacity_(capacity) {
  void* bytes = capacity >= kHugePage ? std::aligned_alloc(kHugePage, capacity) : std::malloc(capacity);
  if (!bytes) throw std::bad_alloc();
  if (capacity >= kHugePage) madvise(bytes, capacity, MADV_HUGEPAGE);  // a hint: fine if refused
  bytes_.reset(static_cast<char*>(bytes));
}

std::vector<CompressedPart> CompressParts(std::vector<PackagePart>& parts, int level) {
  std::vector<CompressedPart> out(parts.size());
  // Parts made in pieces are the large ones: start them first.
  std::vector<std::size_t> order(parts.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_partition(order.begin(), order.end(),
                        [&](std::size_t i) { return dynamic_cast<WholePart*>(parts[i].source.get()) == nullptr; });
  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::mutex failureLock;
  auto work = [&] {
    for (std::size_t k = next++; k < order.size(); k = next++) {
      try {
        Compress(parts[order[k]], level, out[order[k]]);
      } catch (...) {
        std::lock_guard<std::mutex> lock(failureLock);
        if (!failure) failure = std::current_exception();
        next = order.size();
      }
    }
  };
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  if (failure) std::rethrow_exception(failure);
  return out;
}

}  // namespace workbook::ooxml
