/*
 * Searches bytes with memmem, which does not stop at a zero.
 */
#include <cstring>

#include "driver/text_search.h"

namespace driver {

bool ContainsText(std::string_view line, std::string_view text) {
    // An empty text is in every line, even one whose data pointer is null.
    return text.empty() || memmem(line.data(), line.size(), text.data(), text.size()) != nullptr;
}

}  // namespace driver
