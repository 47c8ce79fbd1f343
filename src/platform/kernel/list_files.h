// The list file's low-level calls on the reference platform: POSIX's.
#pragma once

#include "store/file_system.h"

namespace platform::kernel {

class PosixListFiles final : public ListFileSystem {
public:
    KLOVA_LIST_FILE_SERVICES(KLOVA_OVERRIDE_SERVICE)
};

// The one instance, which the reference platform installs.
PosixListFiles& ListFiles();

}  // namespace platform::kernel
