// A colour as the workspace, the settings and the dialogs keep it.
#pragma once

#include <cstdint>

namespace workspace {

using RgbColour = std::uint32_t;  // red in the lowest byte, then green, then blue

}  // namespace workspace
