// Chunks deflated one at a time and joined must read back as one deflate
// stream: compressible and incompressible chunks (libdeflate stores the
// latter), empty ones, and many lengths so that each chunk's last block ends
// at every bit of a byte.
#include "workbook/ooxml/chunked_deflate.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>
#include <zlib.h>

using workbook::ooxml::ChunkedDeflate;

namespace {

// Builds cell-like XML of exactly size bytes from a seeded generator, so the text is compressible
// and the same on every run. resize cuts the last fragment short.
std::string Xml(std::size_t size, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::string text;
  while (text.size() < size)
    text += "<c r=\"B" + std::to_string(random() % 100000) + "\" s=\"3\"><v>" + std::to_string(random() % 1000) + "." +
            std::to_string(random() % 100) + "</v></c>";
  text.resize(size);
  return text;
}

// Seeded random bytes, which deflate cannot shrink.
std::string Noise(std::size_t size, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& b : bytes) b = char(random());
  return bytes;
}

// Inflates a raw deflate stream (negative window bits: no header or trailer) into a buffer one
// byte larger than expected. Any surplus output then shows up as a mismatch instead of being cut
// off. A single Z_FINISH call needs the whole stream at once.
std::string Inflated(const std::vector<unsigned char>& stream, std::size_t expected) {
  std::string out(expected + 1, '\0');
  z_stream z{};
  EXPECT_EQ(inflateInit2(&z, -MAX_WBITS), Z_OK);
  z.next_in = const_cast<unsigned char*>(stream.data());
  z.avail_in = uInt(stream.size());
  z.next_out = reinterpret_cast<unsigned char*>(out.data());
  z.avail_out = uInt(out.size());
  const int result = inflate(&z, Z_FINISH);
  EXPECT_EQ(result, Z_STREAM_END);
  // Leftover input would mean the joined chunks ended before their last byte.
  EXPECT_EQ(z.avail_in, 0u) << "bytes after the end of the stream";
  // Keeps only the bytes inflate wrote.
  out.resize(out.size() - z.avail_out);
  inflateEnd(&z);
  return out;
}

}  // namespace

TEST(ChunkedDeflate, JoinedChunksReadBackAsOneStream) {
  struct Case {
    const char* what;
    std::vector<std::string> chunks;
  };
  std::vector<Case> cases = {
      {"one chunk", {Xml(5000, 1)}},
      {"an empty stream", {""}},
      {"empty chunks between", {Xml(3000, 2), "", Xml(70000, 3), ""}},
      {"incompressible chunks", {Noise(100000, 4), Xml(20000, 5), Noise(300, 6), Noise(70000, 7)}},
      {"large chunks of several blocks", {Xml(1 << 20, 8), Xml(1 << 20, 9), Xml(12345, 10)}},
  };
  Case lengths{"every length from 1 to 64", {}};
  // Chunk n is 7n bytes (7, 14, up to 448), so each chunk's compressed output ends at a varying
  // point.
  for (std::size_t n = 1; n <= 64; ++n) lengths.chunks.push_back(Xml(n * 7, std::uint32_t(n)));
  cases.push_back(lengths);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int level : {1, 6}) {
      std::vector<unsigned char> stream, chunk;
      ChunkedDeflate deflate(level);
      std::string whole;
      for (std::size_t i = 0; i < c.chunks.size(); ++i) {
        // The flag is true only for the last chunk. Deflate fills chunk and returns the count of
        // valid bytes, and only those are appended.
        const std::size_t n = deflate.Deflate(c.chunks[i].data(), c.chunks[i].size(), i + 1 == c.chunks.size(), chunk);
        stream.insert(stream.end(), chunk.begin(), chunk.begin() + std::ptrdiff_t(n));
        whole += c.chunks[i];
      }
      EXPECT_EQ(Inflated(stream, whole.size()), whole) << "level " << level;
    }
  }
}
