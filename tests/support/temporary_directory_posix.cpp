// Making a temporary folder and setting TMPDIR on Linux.
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "support/temporary_directory.h"

TemporaryDirectory::TemporaryDirectory(const std::string& prefix) {
    // mkdtemp replaces the six X's in place, so the pattern is a writable string and holds the
    // real path afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    }
    path_ = pattern;
}

TmpdirSetting::~TmpdirSetting() {
    // A variable that was not set before is removed again, which differs from leaving it empty.
    if (previous_) {
        ::setenv("TMPDIR", previous_->c_str(), 1);
    } else {
        ::unsetenv("TMPDIR");
    }
}

void TmpdirSetting::Set(const std::filesystem::path& directory) const {
    ::setenv("TMPDIR", directory.c_str(), 1);
}
