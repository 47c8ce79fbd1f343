// What does not depend on the system; making the folder and setting the
// variable are each system's own (kernel/temporary_folder.cpp there).
#include "platform/common/kernel/temporary_folder.h"

#include <algorithm>
#include <cstdlib>

namespace platform::kernel {

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> TemporaryFolder::Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TempFolderSetting::TempFolderSetting(const std::filesystem::path& folder) {
    if (const char* previous = std::getenv(TEMP_FOLDER_VARIABLE)) previous_ = previous;
    Set(folder);
}

}  // namespace platform::kernel
