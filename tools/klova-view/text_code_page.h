// The code page in which the viewer's lines are shown, by the option or by
// what the system asks for.
#pragma once

#include <optional>

#include "platform/reference/gdi/code_page.h"

namespace view {

// Makes the code page asked for (none: the one the system asks for) the one
// text is drawn in. Throws std::invalid_argument when the system cannot
// draw in it.
void UseCodePage(const std::optional<platform::gdi::CodePage>& asked);

}  // namespace view
