/*
 * Turns a face name or a font path into the file to load, trying the table of names first and
 * matching them exactly, case included.
 */
#include "platform/reference/gdi/font_faces.h"

#include <array>

namespace platform::gdi {
namespace {

struct NamedFace {
    const char* name;
    const char* regularFile;
    const char* boldFile;
};

constexpr std::array<NamedFace, 3> NAMED_FACES{{
    {"DejaVu Sans", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"},
    {"DejaVu Sans Mono", "DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf"},
    {"DejaVu Serif", "DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf"},
}};

bool IsPath(const std::string& text) {
    return text.find('/') != std::string::npos || (text.size() > 4 && text.ends_with(".ttf"));
}

}  // namespace

std::optional<FaceFile> FindFaceFile(const std::string& faceOrFile, bool bold) {
    for (const NamedFace& face : NAMED_FACES)
        if (faceOrFile == face.name)
            return FaceFile{std::string(DEJAVU_DIRECTORY) + (bold ? face.boldFile : face.regularFile)};
    // A path offers no separate bold file, so bold is passed on as a request to embolden. A named
    // face picks its bold file instead and leaves embolden false.
    if (IsPath(faceOrFile)) return FaceFile{faceOrFile, bold};
    return std::nullopt;
}

std::vector<std::string> KnownFaceNames() {
    std::vector<std::string> names;
    for (const NamedFace& face : NAMED_FACES) names.emplace_back(face.name);
    return names;
}

}  // namespace platform::gdi
