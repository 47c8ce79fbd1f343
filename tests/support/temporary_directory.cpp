#include "support/temporary_directory.h"

#include <algorithm>
#include <cstdlib>

// The parts that do not depend on the system; making the folder and setting
// TMPDIR are in temporary_directory_posix.cpp and, for the Win32 runner,
// tests/win32/temporary_directory_win32.cpp.

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> TemporaryDirectory::Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TmpdirSetting::TmpdirSetting(const std::filesystem::path& directory) {
    if (const char* previous = std::getenv("TMPDIR")) previous_ = previous;
    Set(directory);
}
