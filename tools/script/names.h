// The names a script may give for messages, scroll-bar codes and keys, each
// also accepted as a number.
#pragma once

#include <cstdint>
#include <string>

#include "script/arguments.h"

namespace script {

// WM_..., LM_... and HM_/HN_... messages, or a 16-bit number.
std::uint16_t MessageArgument(const Arguments& arguments, std::size_t i);
// SB_LINEUP, ... SB_ENDSCROLL, or a 16-bit number.
std::uint16_t ScrollCodeArgument(const Arguments& arguments, std::size_t i);
// SPACE PRIOR NEXT END HOME LEFT UP RIGHT DOWN, or a virtual-key number.
std::uint16_t KeyArgument(const Arguments& arguments, std::size_t i);

}  // namespace script
