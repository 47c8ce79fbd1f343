// On Windows a font is a face that Windows has, by its name in any case: the
// Win32 platform makes fonts by face name only.
#include <windows.h>

#include "font_choice.h"

namespace view {
namespace {

int CALLBACK TakeFaceName(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM found) {
    *reinterpret_cast<std::string*>(found) = font->lfFaceName;
    return 0;  // the first is enough
}

}  // namespace

std::optional<std::string> FontOf(const std::string& text, std::string& why) {
    LOGFONTA asked{};
    asked.lfCharSet = DEFAULT_CHARSET;
    if (!text.empty() && text.size() < LF_FACESIZE) {
        text.copy(asked.lfFaceName, text.size());
        std::string face;
        HDC screen = GetDC(nullptr);
        EnumFontFamiliesExA(screen, &asked, TakeFaceName, reinterpret_cast<LPARAM>(&face), 0);
        ReleaseDC(nullptr, screen);
        if (!face.empty()) return face;
    }
    why = "Windows has no face of that name (fonts are taken by face name, not from files)";
    return std::nullopt;
}

std::optional<std::string> DefaultFont() {
    // Fixed-pitch faces Windows has; Wine has the system's own fonts instead.
    for (const char* face : {"Courier New", "Lucida Console", "DejaVu Sans Mono", "Courier"}) {
        std::string why;
        if (std::optional<std::string> found = FontOf(face, why)) return found;
    }
    return std::nullopt;
}

}  // namespace view
