#include "common/readable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#ifndef O_CLOEXEC
#define O_CLOEXEC 0  // Windows starts no program in place of this one
#endif

namespace common {

std::string UnreadableReason(const std::string& path) {
    struct stat status {};
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Windows refuses to open a folder at all.
        const int why = errno;
        const bool folder = why == EACCES && ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
        return std::strerror(folder ? EISDIR : why);
    }
    const bool folder = ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
    ::close(fd);
    return folder ? std::strerror(EISDIR) : "";
}

}  // namespace common
