#include <fcntl.h>
#include <poll.h>

#include "common/input_files.h"

namespace common {

int OpenInputFile(const std::string& name) { return ::open(name.c_str(), O_RDONLY | O_CLOEXEC); }

bool InputWaiting(int fd) {
    pollfd ready{fd, POLLIN, 0};
    return ::poll(&ready, 1, 0) != 0;
}

}  // namespace common
