/*
 * Opens, widens, polls and rereads input files through POSIX calls, with ReadInputFileAt using a
 * descriptor of its own.
 */
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "common/input_files.h"

namespace common {

int OpenInputFile(const std::string& name) { return ::open(name.c_str(), O_RDONLY | O_CLOEXEC); }

void WidenPipe(int fd, int bytes) {
    ::fcntl(fd, F_SETPIPE_SZ, bytes);  // refused past /proc/sys/fs/pipe-max-size: the pipe stays as it is
}

bool ReadInputFileAt(const std::string& name, long long position, char* out, std::size_t count) {
    const int fd = OpenInputFile(name);
    if (fd < 0) return false;
    std::size_t got = 0;
    while (got < count) {
        // pread may give fewer bytes than asked, so the loop goes on from got.
        const ssize_t read = ::pread(fd, out + got, count - got, static_cast<off_t>(position) + static_cast<off_t>(got));
        if (read <= 0) break;
        got += static_cast<std::size_t>(read);
    }
    ::close(fd);
    return got == count;
}

bool InputWaiting(int fd) {
    pollfd ready{fd, POLLIN, 0};
    // Does not wait. A closed writer also counts as ready, so that the read can find the end.
    return ::poll(&ready, 1, 0) != 0;
}

}  // namespace common
