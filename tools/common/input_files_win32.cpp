#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>

#include "common/input_files.h"

namespace common {

int OpenInputFile(const std::string& name) {
    const int fd = ::_open(name.c_str(), _O_RDONLY | _O_BINARY);
    // Windows refuses to open a folder at all: said as Linux says it.
    struct stat status {};
    if (fd < 0 && errno == EACCES && ::stat(name.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) errno = EISDIR;
    return fd;
}

// Only the script runner reads input on Windows, and it always waits for it.
bool InputWaiting(int) { return true; }

}  // namespace common
