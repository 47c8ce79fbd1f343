// Which file a face name stands for: the DejaVu faces of Debian's
// fonts-dejavu-core package by name, any other font by its file path; and
// where the characters a face lacks are looked for.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace platform::gdi {

inline constexpr const char* DEJAVU_DIRECTORY = "/usr/share/fonts/truetype/dejavu/";

// The faces searched in turn for a character that a font's own face lacks:
// DejaVu Sans (Latin, Greek, Cyrillic and many symbols), then WenQuanYi Micro
// Hei of Debian's fonts-wqy-microhei (Chinese, Japanese kana, Korean).
inline constexpr std::array<const char*, 2> FALLBACK_FACE_FILES{
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
};

struct FaceFile {
    std::string path;
    bool embolden = false;  // bold asked of a file that is the only face given
};

// Empty for a name that is neither a known face nor a path.
std::optional<FaceFile> FindFaceFile(const std::string& faceOrFile, bool bold);

// The face names FindFaceFile knows, as it knows them.
std::vector<std::string> KnownFaceNames();

}  // namespace platform::gdi
