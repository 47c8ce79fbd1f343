/*
 * Holds one temporary folder for the process behind a static pointer that stays null until
 * UseOwnListFileDirectory runs, so that call must precede the others that use the folder.
 */
#include "list_file_directory.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/common/kernel/temporary_folder.h"

namespace fuzz {
namespace {

// Made once, removed at exit.
struct ListFileFolder {
    // Declared first because the two members below are initialised from it; it is also destroyed
    // last.
    platform::kernel::TemporaryFolder folder{"klova-fuzz"};
    platform::kernel::TempFolderSetting setting{folder.Path()};
    std::string path = folder.Path().string();
};

std::unique_ptr<ListFileFolder>& Folder() {
    static std::unique_ptr<ListFileFolder> folder;
    return folder;
}

}  // namespace

void UseOwnListFileDirectory() {
    Folder() = std::make_unique<ListFileFolder>();
}

const std::string& ListFileDirectory() {
    return Folder()->path;
}
void ExpectNoListFiles() {
    // Any entry counts, whatever its name, so a target must remove its own files from here first.
    for (const auto& entry : std::filesystem::directory_iterator(ListFileDirectory()))
        Broken("the list file " + entry.path().string() + " outlived its control");
}

void Broken(const std::string& what) {
    std::fprintf(stderr, "klova fuzzer: %s\n", what.c_str());
    std::abort();
}

}  // namespace fuzz
