// Temporary folders on Windows, which has neither mkdtemp nor setenv: a
// folder of a free random name, and TMP, which GetTempPath reads first,
// through _putenv_s (which sets the process's environment too).
#include "platform/common/kernel/temporary_folder.h"

#include <cstdlib>
#include <random>
#include <system_error>

#include "platform/win32/native/native.h"

namespace platform::kernel {
namespace {

constexpr int NAME_TRIES = 100;

std::string RandomSuffix(std::mt19937& random) {
    static constexpr char LETTERS[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix;
    for (int i = 0; i < 6; ++i) suffix += LETTERS[random() % (sizeof LETTERS - 1)];
    return suffix;
}

}  // namespace

const char* const TEMP_FOLDER_VARIABLE = "TMP";

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
    std::mt19937 random{std::random_device{}()};
    for (int tried = 0; tried < NAME_TRIES; ++tried) {
        const std::filesystem::path candidate =
            std::filesystem::temp_directory_path() / (prefix + "-" + RandomSuffix(random));
        std::error_code error;
        if (std::filesystem::create_directory(candidate, error)) {
            path_ = candidate;
            return;
        }
    }
    throw std::system_error(std::make_error_code(std::errc::file_exists), "cannot make a folder for " + prefix);
}

std::filesystem::path TempFilesFolder() {
    return win32::native::TempPath();
}

TempFolderSetting::~TempFolderSetting() {
    _putenv_s(TEMP_FOLDER_VARIABLE, previous_ ? previous_->c_str() : "");
}

void TempFolderSetting::Set(const std::filesystem::path& folder) const {
    _putenv_s(TEMP_FOLDER_VARIABLE, folder.string().c_str());
}

}  // namespace platform::kernel
