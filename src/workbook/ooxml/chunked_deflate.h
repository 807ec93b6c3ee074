// One raw deflate stream made of chunks that libdeflate compresses one at a
// time, so a part of any size is compressed in bounded memory. libdeflate
// ends each chunk's stream with a final block; the joiner clears that
// block's final bit and closes the chunk with an empty stored block, which
// brings the next chunk to a byte boundary, as zlib's sync flush does.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

struct libdeflate_compressor;

namespace workbook::ooxml {

class ChunkedDeflate {
public:
  // Receives the stream's bytes in order.
  using Sink = std::function<void(const unsigned char* bytes, std::size_t size)>;

  ChunkedDeflate(int level, Sink sink);
  ~ChunkedDeflate();
  ChunkedDeflate(const ChunkedDeflate&) = delete;
  ChunkedDeflate& operator=(const ChunkedDeflate&) = delete;

  // Compresses the next chunk of the input; `last` ends the stream (an
  // empty last chunk is fine). Raises std::runtime_error if compressing
  // fails.
  void Add(const char* bytes, std::size_t size, bool last);

private:
  // Where the final block of a compressed chunk begins, and where the
  // chunk's last block ends, in bits from its start.
  struct Bits {
    std::size_t lastBlock = 0;
    std::size_t end = 0;
  };
  static Bits FindBlocks(const unsigned char* data, std::size_t size);

  libdeflate_compressor* compressor_;
  Sink sink_;
  std::vector<unsigned char> compressed_;
};

}  // namespace workbook::ooxml
