// Folders for temporary files, and where the platform makes its own (the
// control's list files among them): TMPDIR on Linux, TMP on Windows.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform::kernel {

// A folder of its own under the system's temporary folder, made new for each
// one that asks and removed with all it holds when it goes, so that runs side
// by side never share a name and leave nothing behind.
class TemporaryFolder {
public:
    // "klova-test-XXXXXX" by default: the prefix tells whose it is when
    // one is looked at before it goes. Throws std::system_error when none
    // can be made.
    explicit TemporaryFolder(const std::string& prefix = "klova-test");
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path_; }
    // The path of a file in it.
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    // The names of what it holds now, in order.
    std::vector<std::string> Files() const;

private:
    std::filesystem::path path_;
};

// The folder where the platform makes its temporary files, for this process
// and the processes it starts, pointed at a folder for as long as this
// lives; then as it was before.
class TempFolderSetting {
public:
    explicit TempFolderSetting(const std::filesystem::path& folder);
    TempFolderSetting(const TempFolderSetting&) = delete;
    TempFolderSetting& operator=(const TempFolderSetting&) = delete;
    ~TempFolderSetting();

    // Points it elsewhere, a folder that is missing say, until the end.
    void Set(const std::filesystem::path& folder) const;

private:
    std::optional<std::string> previous_;
};

// The environment variable that names that folder on this system.
extern const char* const TEMP_FOLDER_VARIABLE;

// The folder where the platform makes its temporary files now, whether or not
// it exists.
std::filesystem::path TempFilesFolder();

}  // namespace platform::kernel
