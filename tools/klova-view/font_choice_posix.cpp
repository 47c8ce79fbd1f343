// On Linux a font is one of the faces the drawing layer knows, by its name in
// any case, or a font file.
#include <strings.h>

#include <vector>

#include "common/readable_file.h"
#include "font_choice.h"
#include "platform/reference/gdi/font_faces.h"

namespace view {

std::optional<std::string> FontOf(const std::string& text, std::string& why) {
    const std::vector<std::string> faces = platform::gdi::KnownFaceNames();
    for (const std::string& face : faces)
        if (::strcasecmp(face.c_str(), text.c_str()) == 0) return face;
    if (platform::gdi::FindFaceFile(text, false)) {
        // Found now rather than when the first line is drawn, with the reason.
        why = common::UnreadableReason(text);
        if (why.empty()) return text;
        why = "the font file cannot be read: " + why;
        return std::nullopt;
    }
    why = "no face of that name; the faces known are";
    for (std::size_t i = 0; i < faces.size(); ++i) why += (i == 0 ? " " : ", ") + faces[i];
    why += ", or give a font file (a path, or a name ending in .ttf)";
    return std::nullopt;
}

std::optional<std::string> DefaultFont() {
    // The drawing layer finds it where fonts-dejavu-core puts it.
    return "DejaVu Sans Mono";
}

}  // namespace view
