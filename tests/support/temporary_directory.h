// Where tests write files: a directory of its own under the system's
// temporary folder, made new for each one that asks and removed with all it
// holds when it goes, so that runs side by side never share a name and
// leave nothing behind.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class TemporaryDirectory {
public:
    // "klova-test-XXXXXX" by default; the prefix tells whose it is when one is
    // looked at before it goes.
    explicit TemporaryDirectory(const std::string& prefix = "klova-test");
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::filesystem::path& Path() const { return path_; }
    // The path of a file in it.
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    // The names of what it holds now, in order.
    std::vector<std::string> Files() const;

private:
    std::filesystem::path path_;
};

// TMPDIR, where the system makes temporary files (the control's list files
// among them), pointed at a directory for as long as this lives; then as it
// was before.
class TmpdirSetting {
public:
    explicit TmpdirSetting(const std::filesystem::path& directory);
    TmpdirSetting(const TmpdirSetting&) = delete;
    TmpdirSetting& operator=(const TmpdirSetting&) = delete;
    ~TmpdirSetting();

    // Points it elsewhere, a directory that is missing say, until the end.
    void Set(const std::filesystem::path& directory) const;

private:
    std::optional<std::string> previous_;
};
