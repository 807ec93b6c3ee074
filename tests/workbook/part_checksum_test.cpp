// The zip entries' CRC-32, folded 64 bytes at a time, against the plain
// bit-by-bit definition: every length around the folding steps, every
// start within a 16-byte line, a running value carried across calls.
#include "workbook/ooxml/part_checksum.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <random>
#include <vector>

using workbook::ooxml::PartChecksum;

namespace {

// Reference CRC-32 in reflected form with polynomial 0xEDB88320. The value is inverted on entry
// and exit, so a previous result can be passed back in as crc to continue over further bytes.
std::uint32_t BitByBit(std::uint32_t crc, const char* bytes, std::size_t length) {
  crc = ~crc;
  for (std::size_t i = 0; i < length; ++i) {
    crc ^= static_cast<unsigned char>(bytes[i]);
    // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial is
    // XORed in only after a 1 is shifted out, without a branch.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

std::vector<char> RandomBytes(std::size_t count) {
  std::mt19937 random(4);
  std::vector<char> bytes(count);
  for (char& b : bytes) b = char(random());
  return bytes;
}

}  // namespace

TEST(PartChecksum, KnownValue) {
  const char text[] = "123456789";
  // This is the usual CRC-32 check value for the nine ASCII digits. A zero length returns the
  // start value 0 unchanged, because the two inversions cancel.
  EXPECT_EQ(PartChecksum(0, text, 9), 0xCBF43926u);
  EXPECT_EQ(PartChecksum(0, text, 0), 0u);
}

TEST(PartChecksum, MatchesTheDefinitionForEveryLengthAndStart) {
  const std::vector<char> bytes = RandomBytes(600);
  // Starts 0 to 15 cover every offset within a 16-byte line. Lengths run to the end of the buffer,
  // so every tail shorter than, equal to and past each 64-byte step is compared.
  for (std::size_t start = 0; start < 16; ++start)
    for (std::size_t length = 0; start + length <= bytes.size(); ++length)
      ASSERT_EQ(PartChecksum(0, bytes.data() + start, length), BitByBit(0, bytes.data() + start, length))
          << "start " << start << ", length " << length;
}

TEST(PartChecksum, ContinuesARunningValueAcrossPieces) {
  const std::vector<char> bytes = RandomBytes(1 << 20);
  const std::uint32_t whole = BitByBit(0, bytes.data(), bytes.size());
  EXPECT_EQ(PartChecksum(0, bytes.data(), bytes.size()), whole);
  std::uint32_t running = 0;
  // Piece sizes go 1, 10, 37, 118, … by piece * 3 + 7, so the pieces begin at uneven offsets. The
  // last piece is cut to what remains of the buffer.
  for (std::size_t at = 0, piece = 1; at < bytes.size(); at += piece, piece = piece * 3 + 7)
    running = PartChecksum(running, bytes.data() + at, std::min(piece, bytes.size() - at));
  EXPECT_EQ(running, whole);
}
