#pragma once

#include "office/core/types.h"

#include <cstdint>

namespace office {

// Converts between the host colour (0x00BBGGRR) and the office's colour (0x00RRGGBB) by
// exchanging the lowest and the third byte; the highest byte is dropped. The same exchange
// serves both directions.
constexpr uint32_t SwapColorBytes(uint32_t color) {
  return ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
}

constexpr int32_t SuiteColor(TColor color) { return static_cast<int32_t>(SwapColorBytes(color)); }
constexpr TColor HostColor(int32_t suiteColor) { return SwapColorBytes(static_cast<uint32_t>(suiteColor)); }

}  // namespace office
