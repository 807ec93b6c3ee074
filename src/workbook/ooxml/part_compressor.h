// Deflates the package's parts side by side on a few threads: each part's
// XML is made piece by piece and compressed as it comes, so only the
// compressed bytes are held. The packager stores them without deflating
// them again.
#pragma once

#include "workbook/ooxml/package_layout.h"

#include <cstdint>
#include <string>
#include <vector>

namespace workbook::ooxml {

struct CompressedPart {
  std::string name;
  std::vector<std::string> deflated;  // raw deflate stream, in blocks
  std::uint64_t deflatedSize = 0;
  std::uint64_t size = 0;  // bytes before compression
  std::uint32_t crc = 0;   // CRC-32 of those bytes
};

// Compresses every part at `level`; the result keeps the order of `parts`.
// Rethrows the first error a part's source raised.
std::vector<CompressedPart> CompressParts(std::vector<PackagePart>& parts, int level);

}  // namespace workbook::ooxml
