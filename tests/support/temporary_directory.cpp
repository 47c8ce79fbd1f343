#include "support/temporary_directory.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

TemporaryDirectory::TemporaryDirectory(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    }
    path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> TemporaryDirectory::Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TmpdirSetting::TmpdirSetting(const std::filesystem::path& directory) {
    if (const char* previous = std::getenv("TMPDIR")) previous_ = previous;
    Set(directory);
}

TmpdirSetting::~TmpdirSetting() {
    if (previous_) {
        ::setenv("TMPDIR", previous_->c_str(), 1);
    } else {
        ::unsetenv("TMPDIR");
    }
}

void TmpdirSetting::Set(const std::filesystem::path& directory) const {
    ::setenv("TMPDIR", directory.c_str(), 1);
}
