// The toolbox pictures of the control: device-independent bitmaps, 4 bits
// per pixel with the standard 16-colour palette, bound as resources 8000
// (the button), 8001 (pressed), 8003 (black and white) and 8006 (black and
// white, 22 rows).
#pragma once

#include <span>

#include "host/module.h"

namespace klova {

// A bitmap resource's header size, palette size and row size.
constexpr DWORD DIB_HEADER_BYTES = 40;
constexpr DWORD DIB_PALETTE_BYTES = 16 * 4;

std::span<const ResourceEntry> ToolboxBitmaps();

}  // namespace klova
