// The block finder agrees with zlib's inflate, stopped at every block
// boundary, on streams of every kind of block (stored, fixed and dynamic
// codes, long codes) from libdeflate at several levels; a stream cut short,
// with bytes after its end, or malformed is refused.
#include "workbook/ooxml/deflate_blocks.h"

#include <gtest/gtest.h>
#include <libdeflate.h>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>
#include <zlib.h>

using workbook::ooxml::DeflateBlocks;
using workbook::ooxml::FindDeflateBlocks;

namespace {

// zlib's answer: the start of the final block and the stream's end.
DeflateBlocks ZlibBlocks(const std::vector<unsigned char>& stream) {
  z_stream z{};
  EXPECT_EQ(inflateInit2(&z, -MAX_WBITS), Z_OK);
  std::vector<unsigned char> out(1 << 16);
  z.next_in = const_cast<unsigned char*>(stream.data());
  z.avail_in = uInt(stream.size());
  DeflateBlocks blocks;
  auto position = [&] { return std::size_t(z.next_in - stream.data()) * 8 - std::size_t(z.data_type & 7); };
  for (int result = Z_OK; result == Z_OK;) {
    z.next_out = out.data();
    z.avail_out = uInt(out.size());
    result = inflate(&z, Z_BLOCK);
    EXPECT_TRUE(result == Z_OK || result == Z_STREAM_END) << result;
    // At a block boundary: after the final block its end (the stream's end
    // would drop the bits that pad the last byte), else the next block's start.
    if (z.data_type & 128) (z.data_type & 64 ? blocks.end : blocks.lastBlock) = position();
  }
  inflateEnd(&z);
  return blocks;
}

std::vector<unsigned char> Deflated(const std::string& text, int level) {
  libdeflate_compressor* c = libdeflate_alloc_compressor(level);
  std::vector<unsigned char> out(libdeflate_deflate_compress_bound(c, text.size()));
  out.resize(libdeflate_deflate_compress(c, text.data(), text.size(), out.data(), out.size()));
  libdeflate_free_compressor(c);
  return out;
}

std::string Text(std::size_t size, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::string text;
  while (text.size() < size) {
    switch (random() % 4) {
      case 0:
        text += "<c r=\"C" + std::to_string(random() % 100000) + "\"><v>" + std::to_string(random()) + "</v></c>";
        break;
      case 1:
        text += std::string(random() % 400, char('a' + random() % 3));
        break;  // runs: long matches
      case 2:
        for (int i = 0; i < 40; ++i) text += char(random());
        break;  // rare bytes: long codes
      default:
        text += std::to_string(random() % 1000 * 0.001);
        break;
    }
  }
  text.resize(size);
  return text;
}

}  // namespace

TEST(DeflateBlocks, AgreesWithZlibOnEveryKindOfBlock) {
  std::vector<std::string> texts = {"", "a", Text(100, 1), Text(5000, 2), Text(300000, 3), Text(1 << 20, 4)};
  std::string noise(70000, '\0');
  std::mt19937 random(9);
  for (char& b : noise) b = char(random());
  texts.push_back(noise);  // stored
  for (int level : {1, 6, 12}) {
    for (const std::string& text : texts) {
      SCOPED_TRACE(testing::Message() << "level " << level << ", " << text.size() << " bytes");
      const std::vector<unsigned char> stream = Deflated(text, level);
      const DeflateBlocks ours = FindDeflateBlocks(stream.data(), stream.size());
      const DeflateBlocks zlib = ZlibBlocks(stream);
      EXPECT_EQ(ours.lastBlock, zlib.lastBlock);
      EXPECT_EQ(ours.end, zlib.end);
    }
  }
}

TEST(DeflateBlocks, RefusesWhatIsNotOneCompleteStream) {
  const std::vector<unsigned char> stream = Deflated(Text(200000, 5), 1);
  std::vector<unsigned char> cut(stream.begin(), stream.begin() + std::ptrdiff_t(stream.size() / 2));
  std::vector<unsigned char> longer = stream;
  longer.push_back(0);
  std::vector<unsigned char> unknownKind = {0x07};                        // final, kind 3
  std::vector<unsigned char> badStored = {0x01, 0x05, 0x00, 0x00, 0x00};  // length 5, complement wrong
  for (const auto* bytes : {&cut, &longer, &unknownKind, &badStored})
    EXPECT_THROW(FindDeflateBlocks(bytes->data(), bytes->size()), std::runtime_error) << bytes->size();
  // Random bytes end in an answer or an error, never past the buffer.
  std::mt19937 random(11);
  for (int i = 0; i < 2000; ++i) {
    std::vector<unsigned char> bytes(random() % 300);
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(random());
    try {
      const DeflateBlocks blocks = FindDeflateBlocks(bytes.data(), bytes.size());
      EXPECT_EQ((blocks.end + 7) / 8, bytes.size());
    } catch (const std::runtime_error&) {
    }
  }
}
