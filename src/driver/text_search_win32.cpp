// Windows' C library has no memmem.
#include "driver/text_search.h"

namespace driver {

bool ContainsText(std::string_view line, std::string_view text) {
    return line.find(text) != std::string_view::npos;
}

}  // namespace driver
