// What --font may name on this system.
#pragma once

#include <optional>
#include <string>

namespace view {

// The font as the control's FontName takes it, or none with why set to what
// the system has instead.
std::optional<std::string> FontOf(const std::string& text, std::string& why);
// The monospace face the viewer shows lines in unless told otherwise; none
// when the system has none of those it looks for.
std::optional<std::string> DefaultFont();

}  // namespace view
