// What the option bits and the row style of a control mean to its view.
#pragma once

#include "view/win16.h"

namespace klova {

// OptionFlags bit 0: TopIndex is not held to the last full page.
constexpr WORD LO_FREETOPINDEX = 0x0001;

// ListStyle values.
constexpr BYTE LIST_STYLE_STANDARD = 0;
constexpr BYTE LIST_STYLE_THREE_D = 1;

}  // namespace klova
