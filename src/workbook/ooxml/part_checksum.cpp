// CRC-32 by folding with carry-less multiplication (Gopal et al., "Fast
// CRC Computation for Generic Polynomials Using PCLMULQDQ Instruction",
// Intel 2009), in the bit-reflected form the zip CRC uses. The constants
// are x^(4*128+32), x^(4*128-32), x^(128+32), x^(128-32), x^64 mod P, P
// and its Barrett quotient.
#include "workbook/ooxml/part_checksum.h"

#include <zlib.h>

#if defined(__x86_64__)
#include <immintrin.h>
#define TERVIKA_FOLDING_CRC 1
#endif

namespace workbook::ooxml {

namespace {

#ifdef TERVIKA_FOLDING_CRC

inline __m128i Load(const unsigned char* q) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(q)); }

// a folded onto b: the low and high halves of a multiplied by the two
// constants of k, added to b.
__attribute__((target("pclmul"))) inline __m128i FoldOnto(__m128i a, __m128i k, __m128i b) {
  return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(a, k, 0x00), _mm_clmulepi64_si128(a, k, 0x11)), b);
}

// At least 64 bytes, a multiple of 16; `crc` is the inverted running value.
__attribute__((target("pclmul,sse4.1"))) std::uint32_t Fold(const unsigned char* p, std::size_t length,
                                                            std::uint32_t crc) {
  alignas(16) static const std::uint64_t k1k2[] = {0x0154442bd4, 0x01c6e41596};
  alignas(16) static const std::uint64_t k3k4[] = {0x01751997d0, 0x00ccaa009e};
  alignas(16) static const std::uint64_t k5k0[] = {0x0163cd6124, 0x0000000000};
  alignas(16) static const std::uint64_t poly[] = {0x01db710641, 0x01f7011641};
  __m128i x1 = _mm_xor_si128(Load(p), _mm_cvtsi32_si128(int(crc)));
  __m128i x2 = Load(p + 16), x3 = Load(p + 32), x4 = Load(p + 48);
  p += 64;
  length -= 64;
  __m128i k = _mm_load_si128(reinterpret_cast<const __m128i*>(k1k2));
  for (; length >= 64; p += 64, length -= 64) {
    x1 = FoldOnto(x1, k, Load(p));
    x2 = FoldOnto(x2, k, Load(p + 16));
    x3 = FoldOnto(x3, k, Load(p + 32));
    x4 = FoldOnto(x4, k, Load(p + 48));
  }
  k = _mm_load_si128(reinterpret_cast<const __m128i*>(k3k4));
  x1 = FoldOnto(x1, k, x2);
  x1 = FoldOnto(x1, k, x3);
  x1 = FoldOnto(x1, k, x4);
  for (; length >= 16; p += 16, length -= 16) x1 = FoldOnto(x1, k, Load(p));

  // 128 bits to 64.
  const __m128i low32 = _mm_setr_epi32(~0, 0, ~0, 0);
  x2 = _mm_clmulepi64_si128(x1, k, 0x10);
  x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), x2);
  k = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(k5k0));
  x2 = _mm_srli_si128(x1, 4);
  x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, low32), k, 0x00), x2);

  // Barrett reduction to 32 bits.
  k = _mm_load_si128(reinterpret_cast<const __m128i*>(poly));
  x2 = _mm_clmulepi64_si128(_mm_and_si128(x1, low32), k, 0x10);
  x2 = _mm_clmulepi64_si128(_mm_and_si128(x2, low32), k, 0x00);
  return std::uint32_t(_mm_extract_epi32(_mm_xor_si128(x1, x2), 1));
}

const bool kCanFold = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");

#endif

}  // namespace

std::uint32_t PartChecksum(std::uint32_t crc, const char* bytes, std::size_t length) {
  auto p = reinterpret_cast<const unsigned char*>(bytes);
#ifdef TERVIKA_FOLDING_CRC
  if (kCanFold && length >= 64) {
    const std::size_t folded = length & ~std::size_t(15);
    crc = ~Fold(p, folded, ~crc);
    p += folded;
    length -= folded;
  }
#endif
  return std::uint32_t(crc32_z(crc, p, length));
}

}  // namespace workbook::ooxml
