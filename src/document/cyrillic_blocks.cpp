#include "document/cyrillic_blocks.h"

#include <array>
#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace vx {

#if defined(__x86_64__)

namespace {

// For each 8-bit mask of bytes to keep, the byte shuffle that packs the kept
// bytes of an 8-byte half to its front (0x80 clears a lane), and their count.
struct PackTable {
  std::array<std::array<std::uint8_t, 8>, 256> shuffle{};
  std::array<std::uint8_t, 256> count{};
};

constexpr PackTable MakePackTable() {
  PackTable table;
  for (unsigned mask = 0; mask < 256; ++mask) {
    unsigned kept = 0;
    for (unsigned lane = 0; lane < 8; ++lane)
      if ((mask >> lane) & 1) table.shuffle[mask][kept++] = static_cast<std::uint8_t>(lane);
    table.count[mask] = static_cast<std::uint8_t>(kept);
    for (unsigned lane = kept; lane < 8; ++lane) table.shuffle[mask][lane] = 0x80;
  }
  return table;
}

constexpr PackTable kPack = MakePackTable();

__m128i Bytes(int value) { return _mm_set1_epi8(static_cast<char>(value)); }

// Bytes whose value, read as unsigned, lies in [low, low + count).
__attribute__((target("ssse3"))) __m128i InRange(__m128i bytes, int low, int count) {
  // Shifting by low and flipping the sign bit turns the unsigned range into
  // the signed one [-128, -128 + count).
  const __m128i shifted = _mm_xor_si128(_mm_sub_epi8(bytes, Bytes(low)), Bytes(0x80));
  return _mm_cmplt_epi8(shifted, Bytes(-128 + count));
}

// Stores the kept lanes of an 8-byte half of `out` at `to`; returns how many.
__attribute__((target("ssse3"))) unsigned PackHalf(__m128i out, unsigned keep, int first, unsigned char* to) {
  __m128i shuffle = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kPack.shuffle[keep].data()));
  shuffle = _mm_add_epi8(shuffle, Bytes(first));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(to), _mm_shuffle_epi8(out, shuffle));
  return kPack.count[keep];
}

__attribute__((target("ssse3"))) void ConvertBlocksSsse3(unsigned char* d, std::size_t size, std::size_t& read,
                                                         std::size_t& write) {
  // A lead byte in the last lane takes its continuation from the next
  // block, so one byte beyond the block must exist.
  while (read + 17 <= size) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + read));
    const unsigned non_ascii = static_cast<unsigned>(_mm_movemask_epi8(bytes));
    if (non_ascii == 0) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + write), bytes);
      read += 16;
      write += 16;
      continue;
    }
    const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + read + 1));
    // А-п are D0 90-BF (code 80-AF), р-я are D1 80-8F (code E0-EF).
    const __m128i upper = _mm_and_si128(_mm_cmpeq_epi8(bytes, Bytes(0xD0)), InRange(next, 0x90, 0x30));
    const __m128i lower = _mm_and_si128(_mm_cmpeq_epi8(bytes, Bytes(0xD1)), InRange(next, 0x80, 0x10));
    const auto leads = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(upper, lower)));
    const auto continuations = static_cast<unsigned>(_mm_movemask_epi8(InRange(bytes, 0x80, 0x40)));
    // Every other byte above 0x7F must be the continuation of a lead just
    // before it in this block; anything else is left to the caller.
    if ((leads | continuations) != non_ascii || continuations != ((leads << 1) & 0xFFFF)) return;
    __m128i out = _mm_andnot_si128(_mm_or_si128(upper, lower), bytes);
    out = _mm_or_si128(out, _mm_and_si128(upper, _mm_sub_epi8(next, Bytes(0x10))));
    out = _mm_or_si128(out, _mm_and_si128(lower, _mm_add_epi8(next, Bytes(0x60))));
    const unsigned keep = ~continuations & 0xFFFF;
    // Both stores end at most 16 bytes past `write`, inside the block just read.
    write += PackHalf(out, keep & 0xFF, 0, d + write);
    write += PackHalf(out, keep >> 8, 8, d + write);
    read += 16 + (leads >> 15);
  }
}

}  // namespace

void ConvertCyrillicBlocks(unsigned char* data, std::size_t size, std::size_t& read, std::size_t& write) {
  static const bool kSupported = __builtin_cpu_supports("ssse3");
  if (kSupported) ConvertBlocksSsse3(data, size, read, write);
}

#else

void ConvertCyrillicBlocks(unsigned char*, std::size_t, std::size_t&, std::size_t&) {}

#endif

}  // namespace vx
