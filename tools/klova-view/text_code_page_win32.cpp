// On Windows text is drawn in the system's ANSI code page: the option may
// only name that one.
#include <windows.h>

#include <stdexcept>
#include <string>

#include "text_code_page.h"

namespace view {

void UseCodePage(const std::optional<platform::gdi::CodePage>& asked) {
    const unsigned system = GetACP();
    if (asked && static_cast<unsigned>(*asked) != system)
        throw std::invalid_argument("--codepage " +
                                    std::string(*asked == platform::gdi::CodePage::Utf8 ? "utf-8" : "1252") +
                                    ": Windows draws text in its ANSI code page, here " + std::to_string(system));
}

}  // namespace view
