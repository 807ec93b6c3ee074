// The CRC-32 a zip entry carries. On processors with carry-less
// multiplication it folds 64 bytes at a time, several times faster than
// zlib's table-driven crc32(); elsewhere it is zlib's.
#pragma once

#include <cstddef>
#include <cstdint>

namespace workbook::ooxml {

// Continues `crc` (0 to start) over `length` bytes, like zlib's crc32().
std::uint32_t PartChecksum(std::uint32_t crc, const char* bytes, std::size_t length);

}  // namespace workbook::ooxml
