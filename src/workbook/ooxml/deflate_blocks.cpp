#include "workbook/ooxml/deflate_blocks.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace workbook::ooxml {

namespace {

constexpr int kMaxCodeLength = 15;
constexpr unsigned kLiteralTableBits = 11;
constexpr unsigned kDistanceTableBits = 8;

// Extra bits after each length symbol (257 to 285) and distance symbol.
constexpr std::uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::uint8_t kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                             6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

[[noreturn]] void Malformed(const char* what) {
  throw std::runtime_error(std::string("a compressed chunk does not read back: ") + what);
}

// The stream's bits, least significant first, taken from a buffer of up
// to 63 that is refilled a few bytes at a time.
class Bits {
public:
  Bits(const unsigned char* data, std::size_t size) : data_(data), next_(data), end_(data + size) {}

  // At least 56 bits in the buffer: enough for a length and a distance with
  // their extra bits. Past the end the stream reads as zeros.
  void Refill() {
    if (end_ - next_ >= 8) {
      std::uint64_t word;
      std::memcpy(&word, next_, 8);  // little-endian, as the stream
      // Whole bytes until 56 to 63 bits are held. The bits above them are
      // the stream's next ones, which the next refill puts there again.
      buffer_ |= word << count_;
      next_ += (63 - count_) / 8;
      count_ |= 56;
      return;
    }
    for (; count_ <= 55; count_ += 8) {
      if (next_ < end_)
        buffer_ |= std::uint64_t(*next_++) << count_;
      else if (++past_ > 8)
        Malformed("it is cut short");
    }
  }
  std::uint64_t Peek() const { return buffer_; }
  void Skip(unsigned n) {
    buffer_ >>= n;
    count_ -= n;
  }
  // Up to 16 bits.
  unsigned Take(unsigned n) {
    if (count_ < n) Refill();
    const unsigned v = unsigned(buffer_ & ((std::uint64_t(1) << n) - 1));
    Skip(n);
    return v;
  }
  void SkipToByte() { Take(count_ % 8); }
  void SkipBytes(std::size_t n) {  // after SkipToByte
    const std::size_t buffered = std::min<std::size_t>(n, count_ / 8);
    Skip(unsigned(buffered * 8));
    n -= buffered;
    if (n == 0) return;
    if (n > std::size_t(end_ - next_)) Malformed("it is cut short");
    next_ += n;
    buffer_ = 0;  // held the bytes skipped
  }
  // Bits taken so far.
  std::size_t Position() const { return std::size_t(next_ - data_ + past_) * 8 - count_; }

private:
  const unsigned char *data_, *next_, *end_;
  std::uint64_t buffer_ = 0;
  unsigned count_ = 0;    // bits in the buffer
  std::size_t past_ = 0;  // zero bytes read past the end
};

// A canonical Huffman code: how many codes of each length, the symbols in
// code order, and a table for codes up to `tableBits` long indexed by the
// next bits of the stream (symbol << 4 | length; 0 for a longer code).
template <int kSymbols, unsigned kTableBits>
struct Code {
  std::uint16_t count[kMaxCodeLength + 1];
  std::uint16_t symbol[kSymbols];
  std::uint16_t table[1u << kTableBits];
  // For the literal/length and distance codes: the bits to skip for each
  // table entry, code and extra bits together, with the flags below; 0
  // for a longer code.
  std::uint16_t skip[1u << kTableBits];

  void Build(const std::uint8_t* lengths, int n) {
    std::memset(count, 0, sizeof count);
    for (int s = 0; s < n; ++s) ++count[lengths[s]];
    count[0] = 0;
    int left = 1;  // codes not yet taken: none may be taken twice
    for (int len = 1; len <= kMaxCodeLength; ++len) {
      left = left * 2 - count[len];
      if (left < 0) Malformed("a code is oversubscribed");
    }
    std::uint16_t offset[kMaxCodeLength + 2] = {};
    for (int len = 1; len <= kMaxCodeLength; ++len) offset[len + 1] = std::uint16_t(offset[len] + count[len]);
    for (int s = 0; s < n; ++s)
      if (lengths[s]) symbol[offset[lengths[s]]++] = std::uint16_t(s);
    std::memset(table, 0, sizeof table);
    unsigned code = 0;
    int k = 0;
    for (unsigned len = 1; len <= kTableBits; ++len, code <<= 1)
      for (int j = 0; j < count[len]; ++j, ++k, ++code) {
        unsigned reversed = 0;
        for (unsigned b = 0; b < len; ++b) reversed |= ((code >> b) & 1) << (len - 1 - b);
        for (unsigned i = reversed; i < (1u << kTableBits); i += 1u << len)
          table[i] = std::uint16_t(symbol[k] << 4 | len);
      }
  }

  // With at least 15 bits in the buffer.
  int Decode(Bits& bits) const {
    const unsigned entry = table[bits.Peek() & ((1u << kTableBits) - 1)];
    if (entry) {
      bits.Skip(entry & 15);
      return int(entry >> 4);
    }
    // A longer code: bit by bit, in canonical order.
    int code = 0, first = 0, index = 0;
    for (int len = 1; len <= kMaxCodeLength; ++len) {
      code |= int(bits.Take(1));
      if (code - count[len] < first) return symbol[index + (code - first)];
      index += count[len];
      first = (first + count[len]) << 1;
      code <<= 1;
    }
    Malformed("no such code");
  }
};

using LiteralCode = Code<288, kLiteralTableBits>;
using DistanceCode = Code<30, kDistanceTableBits>;

// Flags of a literal/length entry's skip beside its bits (the low five).
constexpr unsigned kMatch = 1 << 5;   // a length: a distance follows
constexpr unsigned kEnd = 1 << 6;     // the block's end
constexpr unsigned kNoSuch = 1 << 7;  // no such symbol (286, 287)

void FillSkips(LiteralCode& code) {
  for (unsigned i = 0; i < (1u << kLiteralTableBits); ++i) {
    const unsigned entry = code.table[i], s = entry >> 4, length = entry & 15;
    code.skip[i] = std::uint16_t(entry == 0 ? 0
                                 : s < 256  ? length
                                 : s == 256 ? kEnd | length
                                 : s <= 285 ? kMatch | (length + kLengthExtra[s - 257])
                                            : kNoSuch);
  }
}

void FillSkips(DistanceCode& code) {
  for (unsigned i = 0; i < (1u << kDistanceTableBits); ++i) {
    const unsigned entry = code.table[i], s = entry >> 4;
    code.skip[i] = std::uint16_t(entry == 0 || s > 29 ? 0 : (entry & 15) + kDistanceExtra[s]);
  }
}

struct FixedCodes {
  LiteralCode literals;
  DistanceCode distances;
  FixedCodes() {
    std::uint8_t lengths[288];
    for (int s = 0; s < 288; ++s) lengths[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
    literals.Build(lengths, 288);
    FillSkips(literals);
    for (int s = 0; s < 30; ++s) lengths[s] = 5;
    distances.Build(lengths, 30);
    FillSkips(distances);
  }
};

// Reads the code lengths of a dynamic block into its two codes.
void ReadDynamicCodes(Bits& bits, LiteralCode& literals, DistanceCode& distances) {
  const int literalCount = int(bits.Take(5)) + 257;
  const int distanceCount = int(bits.Take(5)) + 1;
  const int lengthCodeCount = int(bits.Take(4)) + 4;
  if (literalCount > 286 || distanceCount > 30) Malformed("too many codes");
  static constexpr std::uint8_t kOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
  std::uint8_t lengths[286 + 30] = {};
  for (int i = 0; i < lengthCodeCount; ++i) lengths[kOrder[i]] = std::uint8_t(bits.Take(3));
  Code<19, 7> lengthCode;
  lengthCode.Build(lengths, 19);
  const int total = literalCount + distanceCount;
  for (int i = 0; i < total;) {
    bits.Refill();
    const int s = lengthCode.Decode(bits);
    if (s < 16) {
      lengths[i++] = std::uint8_t(s);
      continue;
    }
    std::uint8_t repeated = 0;
    int times = 0;
    if (s == 16) {
      if (i == 0) Malformed("a repeat with nothing before it");
      repeated = lengths[i - 1];
      times = 3 + int(bits.Take(2));
    } else {
      times = s == 17 ? 3 + int(bits.Take(3)) : 11 + int(bits.Take(7));
    }
    if (i + times > total) Malformed("code lengths run past their count");
    while (times-- > 0) lengths[i++] = repeated;
  }
  if (lengths[256] == 0) Malformed("no end-of-block code");
  literals.Build(lengths, literalCount);
  FillSkips(literals);
  distances.Build(lengths + literalCount, distanceCount);
  FillSkips(distances);
}

// A distance and its extra bits, code by code.
void SkipDistance(Bits& bits, const DistanceCode& distances) {
  const int d = distances.Decode(bits);
  if (d > 29) Malformed("no such distance");
  bits.Skip(kDistanceExtra[d]);
}

// Reads the symbols of a block with Huffman codes up to its end. Codes that
// fit the tables are skipped without branching on what they are: a literal
// skips the distance that a length would bring by skipping 0 bits.
void SkipCodedBlock(Bits& bits, const LiteralCode& literals, const DistanceCode& distances) {
  for (;;) {
    bits.Refill();
    const unsigned entry = literals.skip[bits.Peek() & ((1u << kLiteralTableBits) - 1)];
    if (entry == 0 || entry >= kEnd) {
      if (entry & kEnd) return bits.Skip(entry & 31);
      if (entry & kNoSuch) Malformed("no such length");
      const int s = literals.Decode(bits);  // a longer code
      if (s < 256) continue;
      if (s == 256) return;
      if (s > 285) Malformed("no such length");
      bits.Skip(kLengthExtra[s - 257]);
      SkipDistance(bits, distances);
      continue;
    }
    bits.Skip(entry & 31);
    const unsigned match = (entry & kMatch) ? ~0u : 0u;
    const unsigned distance = distances.skip[bits.Peek() & ((1u << kDistanceTableBits) - 1)];
    if (match && distance == 0)
      SkipDistance(bits, distances);
    else
      bits.Skip(distance & match);
  }
}

}  // namespace

DeflateBlocks FindDeflateBlocks(const unsigned char* data, std::size_t size) {
  static const FixedCodes fixed;
  Bits bits(data, size);
  LiteralCode literals;
  DistanceCode distances;
  for (;;) {
    const std::size_t start = bits.Position();
    const bool final = bits.Take(1);
    switch (bits.Take(2)) {
      case 0: {  // stored
        bits.SkipToByte();
        const unsigned length = bits.Take(16);
        if ((length ^ bits.Take(16)) != 0xFFFF) Malformed("a stored block's length does not check");
        bits.SkipBytes(length);
        break;
      }
      case 1:
        SkipCodedBlock(bits, fixed.literals, fixed.distances);
        break;
      case 2:
        ReadDynamicCodes(bits, literals, distances);
        SkipCodedBlock(bits, literals, distances);
        break;
      default:
        Malformed("a block of an unknown kind");
    }
    if (final) {
      if (bits.Position() > size * 8) Malformed("it is cut short");
      if ((bits.Position() + 7) / 8 != size) Malformed("bytes after the stream's end");
      return DeflateBlocks{start, bits.Position()};
    }
  }
}

}  // namespace workbook::ooxml
