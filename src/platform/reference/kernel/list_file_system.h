// The list file's low-level calls on the reference platform: POSIX's.
#pragma once

#include <map>
#include <string>

#include "store/list_file_system.h"

namespace platform::kernel {

// Every file that GetTempFileName made carries an flock from the moment it
// appears until its last handle closes, so that another process's sweep of
// stale list files never takes it. flock belongs to an open description: a
// new open of the path would not share it, so Open hands over the descriptor
// kept since the file was made, and a second Open of the same file duplicates
// an open handle. A made file that is never opened gives its descriptor up at
// Unlink.
class PosixListFileSystem final : public ListFileSystem {
public:
    KLOVA_LIST_FILE_SYSTEM_SERVICES(KLOVA_OVERRIDE_SERVICE)

    // Takes over the locked descriptor of a file just made under the path.
    void KeepMadeFile(const std::string& path, int lockedFile);

private:
    std::map<std::string, int> made_;    // made and not yet opened
    std::map<int, std::string> opened_;  // handles of made files, open
};

// The one instance, which the reference platform installs.
PosixListFileSystem& PlatformListFileSystem();

}  // namespace platform::kernel
