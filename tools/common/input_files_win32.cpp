#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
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

bool ReadInputFileAt(const std::string& name, long long position, char* out, std::size_t count) {
    const int fd = OpenInputFile(name);
    if (fd < 0) return false;
    std::size_t got = 0;
    if (::_lseeki64(fd, position, SEEK_SET) == position) {
        while (got < count) {
            const int read = ::_read(fd, out + got, static_cast<unsigned>(std::min<std::size_t>(count - got, 1 << 30)));
            if (read <= 0) break;
            got += static_cast<std::size_t>(read);
        }
    }
    ::_close(fd);
    return got == count;
}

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
