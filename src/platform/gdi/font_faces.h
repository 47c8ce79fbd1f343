// Which file a face name stands for: the DejaVu faces of Debian's
// fonts-dejavu-core package by name, any other font by its file path.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::gdi {

inline constexpr const char* DEJAVU_DIRECTORY = "/usr/share/fonts/truetype/dejavu/";

struct FaceFile {
    std::string path;
    bool embolden = false;  // bold asked of a file that is the only face given
};

// Empty for a name that is neither a known face nor a path.
std::optional<FaceFile> FindFaceFile(const std::string& faceOrFile, bool bold);

// The face names FindFaceFile knows, as it knows them.
std::vector<std::string> KnownFaceNames();

}  // namespace platform::gdi
