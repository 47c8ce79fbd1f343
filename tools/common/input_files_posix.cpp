#include <fcntl.h>
#include <poll.h>

#include "common/input_files.h"

namespace common {

int OpenInputFile(const std::string& name) { return ::open(name.c_str(), O_RDONLY | O_CLOEXEC); }

void WidenPipe(int fd, int bytes) {
    ::fcntl(fd, F_SETPIPE_SZ, bytes);  // refused past /proc/sys/fs/pipe-max-size: the pipe stays as it is
}

bool InputWaiting(int fd) {
    pollfd ready{fd, POLLIN, 0};
    return ::poll(&ready, 1, 0) != 0;
}

}  // namespace common
