// One raw deflate stream made of chunks that libdeflate compresses one at a
// time, so a part of any size is compressed in bounded memory, and the
// chunks of one stream can be compressed side by side. libdeflate ends each
// chunk's stream with a final block; the joiner clears that block's final
// bit and closes the chunk with an empty stored block, which brings the
// next chunk to a byte boundary, as zlib's sync flush does. The chunks,
// written one after the other, are the stream.
#pragma once

#include <cstddef>
#include <vector>

struct libdeflate_compressor;

namespace workbook::ooxml {

// Not for two threads at once: each thread compresses with its own.
class ChunkedDeflate {
public:
  explicit ChunkedDeflate(int level);
  ~ChunkedDeflate();
  ChunkedDeflate(const ChunkedDeflate&) = delete;
  ChunkedDeflate& operator=(const ChunkedDeflate&) = delete;

  // Compresses a chunk of the input into the start of `out` (grown as
  // needed) and returns the number of bytes written there; `last` ends the
  // stream (an empty last chunk is fine). Raises std::runtime_error if
  // compressing fails.
  std::size_t Deflate(const char* bytes, std::size_t size, bool last, std::vector<unsigned char>& out);

private:
  libdeflate_compressor* compressor_;
};

}  // namespace workbook::ooxml
