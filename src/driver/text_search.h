// Whether a line holds a text, by the fastest search the system's C library has.
#pragma once

#include <string_view>

namespace driver {

bool ContainsText(std::string_view line, std::string_view text);

}  // namespace driver
