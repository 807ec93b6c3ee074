// Deflates the package's parts side by side on a few threads: each part's
// XML is made piece by piece and compressed a chunk at a time as it comes
// (chunked_deflate.h), so only the compressed bytes are held. The packager stores them without deflating
// them again.
#pragma once

#include "workbook/ooxml/package_layout.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace workbook::ooxml {

// A piece of a part's deflated bytes. Compressed chunks are copied into it; the
// large ones are asked to sit on huge pages, which spares the system tens
// of thousands of page faults on a large workbook.
class DeflatedBlock {
public:
  explicit DeflatedBlock(std::size_t capacity);
  const char* data() const { return bytes_.get(); }
  std::size_t size() const { return size_; }
  unsigned char* FreeSpace() { return reinterpret_cast<unsigned char*>(bytes_.get()) + size_; }
  std::size_t FreeBytes() const { return capacity_ - size_; }
  void Grow(std::size_t written) { size_ += written; }

private:
  struct Free {
    void operator()(char* p) const { std::free(p); }
  };
  std::unique_ptr<char, Free> bytes_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

struct CompressedPart {
  std::string name;
  std::vector<DeflatedBlock> deflated;  // raw deflate stream, in blocks
  std::uint64_t deflatedSize = 0;
  std::uint64_t size = 0;  // bytes before compression
  std::uint32_t crc = 0;   // CRC-32 of those bytes
};

// Compresses every part at `level`; the result keeps the order of `parts`.
// Rethrows the first error a part's source raised.
std::vector<CompressedPart> CompressParts(std::vector<PackagePart>& parts, int level);

}  // namespace workbook::ooxml
