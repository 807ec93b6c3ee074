// Where the blocks of a raw deflate stream lie, found by reading the
// stream's codes without producing its output: several times faster than
// inflating it, which is what joining compressed chunks needs
// (chunked_deflate.h).
#pragma once

#include <cstddef>

namespace workbook::ooxml {

// Positions in bits from the stream's start.
struct DeflateBlocks {
  std::size_t lastBlock = 0;  // where the final block begins (its final bit)
  std::size_t end = 0;        // where it ends
};

// Reads the `size` bytes of one complete stream. Raises std::runtime_error
// when they are not one (malformed, cut short, or with bytes after its end).
DeflateBlocks FindDeflateBlocks(const unsigned char* data, std::size_t size);

}  // namespace workbook::ooxml
