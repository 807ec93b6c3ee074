#include "workbook/ooxml/chunked_deflate.h"

#include <libdeflate.h>
#include <new>
#include <stdexcept>
#include <zlib.h>

namespace workbook::ooxml {

ChunkedDeflate::ChunkedDeflate(int level) : compressor_(libdeflate_alloc_compressor(level)) {
  if (!compressor_) throw std::bad_alloc();
}

ChunkedDeflate::~ChunkedDeflate() { libdeflate_free_compressor(compressor_); }

// Walks the chunk's blocks with zlib's inflate, which stops at every block
// boundary when asked (Z_BLOCK) and says how many bits of its last byte it
// has not used; the output is thrown away.
ChunkedDeflate::Bits ChunkedDeflate::FindBlocks(const unsigned char* data, std::size_t size) {
  z_stream z{};
  if (inflateInit2(&z, -MAX_WBITS) != Z_OK) throw std::runtime_error("cannot start walking a deflate stream");
  static thread_local unsigned char discarded[1 << 16];
  z.next_in = const_cast<unsigned char*>(data);
  z.avail_in = uInt(size);
  Bits bits;
  bool endFound = false;
  auto position = [&] { return std::size_t(z.next_in - data) * 8 - std::size_t(z.data_type & 7); };
  for (;;) {
    z.next_out = discarded;
    z.avail_out = sizeof discarded;
    const int result = inflate(&z, Z_BLOCK);
    if (result == Z_STREAM_END) break;
    if (result != Z_OK) {
      inflateEnd(&z);
      throw std::runtime_error("a compressed chunk does not read back");
    }
    // At a block boundary: after the final block its end (the stream's end
    // drops the bits that pad its last byte), else the next block's start.
    if (z.data_type & 128) {
      if (z.data_type & 64) bits.end = position(), endFound = true;
      else bits.lastBlock = position();
    }
  }
  inflateEnd(&z);
  if (!endFound) throw std::runtime_error("a compressed chunk has no final block");
  return bits;
}

std::size_t ChunkedDeflate::Deflate(const char* bytes, std::size_t size, bool last, std::vector<unsigned char>& out) {
  // Room for the closing bytes after the compressed ones.
  const std::size_t bound = libdeflate_deflate_compress_bound(compressor_, size) + 6;
  if (out.size() < bound) out.resize(bound);
  const std::size_t written = libdeflate_deflate_compress(compressor_, bytes, size, out.data(), out.size());
  if (written == 0) throw std::runtime_error("compressing a chunk failed");
  if (last) return written;
  const Bits bits = FindBlocks(out.data(), written);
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
