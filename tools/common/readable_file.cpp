/*
 * Opens the file for reading and gives errno's text if that fails; a folder can open all the same,
 * so the descriptor is then checked for one.
 */
#include "common/readable_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/input_files.h"

namespace common {

std::string UnreadableReason(const std::string& path) {
    const int fd = OpenInputFile(path);
    if (fd < 0) return std::strerror(errno);
    struct stat status {};
    const bool folder = ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
    ::close(fd);
    return folder ? std::strerror(EISDIR) : "";
}

}  // namespace common
