#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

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

// A pipe's size is set by its maker on Windows.
void WidenPipe(int, int) {}

// A pipe is asked how much waits in it. One that cannot be asked (under
// Wine, a pipe from Linux), and any other input (a file, a console), is
// taken as ready: its read may wait.
bool InputWaiting(int fd) {
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    if (handle == INVALID_HANDLE_VALUE || GetFileType(handle) != FILE_TYPE_PIPE) return true;
    DWORD waiting = 0;
    return !PeekNamedPipe(handle, nullptr, 0, nullptr, &waiting, nullptr) || waiting > 0;
}

}  // namespace common
