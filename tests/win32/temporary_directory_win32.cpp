// The test runners' temporary folders on Windows, which has neither mkdtemp
// nor setenv: a folder of a free random name, and TMPDIR through _putenv_s.
#include <cstdlib>
#include <random>
#include <system_error>

#include "support/temporary_directory.h"

namespace {

constexpr int NAME_TRIES = 100;

std::string RandomSuffix(std::mt19937& random) {
    static constexpr char LETTERS[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix;
    for (int i = 0; i < 6; ++i) suffix += LETTERS[random() % (sizeof LETTERS - 1)];
    return suffix;
}

}  // namespace

TemporaryDirectory::TemporaryDirectory(const std::string& prefix) {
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

TmpdirSetting::~TmpdirSetting() {
    _putenv_s("TMPDIR", previous_ ? previous_->c_str() : "");
}

void TmpdirSetting::Set(const std::filesystem::path& directory) const {
    _putenv_s("TMPDIR", directory.string().c_str());
}
