#include "workbook/ooxml/chunked_deflate.h"

#include "workbook/ooxml/deflate_blocks.h"

#include <libdeflate.h>
#include <new>
#include <stdexcept>

namespace workbook::ooxml {

ChunkedDeflate::ChunkedDeflate(int level) : compressor_(libdeflate_alloc_compressor(level)) {
  if (!compressor_) throw std::bad_alloc();
}

ChunkedDeflate::~ChunkedDeflate() { libdeflate_free_compressor(compressor_); }

std::size_t ChunkedDeflate::Deflate(const char* bytes, std::size_t size, bool last, std::vector<unsigned char>& out) {
  // Room for the closing bytes after the compressed ones.
  const std::size_t bound = libdeflate_deflate_compress_bound(compressor_, size) + 6;
  if (out.size() < bound) out.resize(bound);
  const std::size_t written = libdeflate_deflate_compress(compressor_, bytes, size, out.data(), out.size());
  if (written == 0) throw std::runtime_error("compressing a chunk failed");
  if (last) return written;
  const DeflateBlocks bits = FindDeflateBlocks(out.data(), written);
  out[bits.lastBlock / 8] &= static_cast<unsigned char>(~(1u << (bits.lastBlock % 8)));
  // The bits of the last byte that belong to the chunk stay; then comes an
  // empty stored block: three header bits of zero, padding to the byte's
  // end, length 0 and its complement. With no bits left over, the header
  // starts a byte of its own.
  std::size_t n = bits.end / 8;
  const unsigned tail = unsigned(bits.end % 8);
  out[n] = tail ? out[n] & static_cast<unsigned char>((1u << tail) - 1) : 0;
  ++n;
  if (tail > 5) out[n++] = 0;  // the header runs into the next byte
  for (unsigned char b : {0x00, 0x00, 0xFF, 0xFF}) out[n++] = b;
  return n;
}

}  // namespace workbook::ooxml
