// Temporary folders on Linux: mkdtemp, and TMPDIR for the list files.
#include "platform/common/kernel/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace platform::kernel {

const char* const TEMP_FOLDER_VARIABLE = "TMPDIR";

// mkdtemp overwrites the six X's inside pattern itself, so the buffer must be writable and path_
// can only be taken from it after the call succeeds.
TemporaryFolder::TemporaryFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    }
    path_ = pattern;
}

// An empty variable counts as unset. Trailing slashes go, so "/var/tmp//" gives "/var/tmp", but a
// lone "/" stays.
std::filesystem::path TempFilesFolder() {
    const char* dir = std::getenv(TEMP_FOLDER_VARIABLE);
    std::string path = (dir != nullptr && *dir != '\0') ? dir : "/tmp";
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

TempFolderSetting::~TempFolderSetting() {
    // Without a saved value the variable is removed, not set to an empty string.
    if (previous_) {
        ::setenv(TEMP_FOLDER_VARIABLE, previous_->c_str(), 1);
    } else {
        ::unsetenv(TEMP_FOLDER_VARIABLE);
    }
}

void TempFolderSetting::Set(const std::filesystem::path& folder) const {
    ::setenv(TEMP_FOLDER_VARIABLE, folder.c_str(), 1);
}

}  // namespace platform::kernel
