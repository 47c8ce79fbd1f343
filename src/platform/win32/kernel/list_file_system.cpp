// The list file's calls on KERNEL32's file handles, under small numbers.
// A list file is shared with no other opener while it is open.
#include "store/list_file_system.h"

#include <cerrno>
#include <map>

#include "platform/common/kernel/kernel.h"
#include "platform/win32/native/native.h"

namespace platform::kernel {
namespace {

namespace native = win32::native;

class Win32ListFileSystem final : public ListFileSystem {
public:
    KLOVA_LIST_FILE_SYSTEM_SERVICES(KLOVA_OVERRIDE_SERVICE)

private:
    // The numbers go up, so a closed one never names a later file.
    std::map<int, native::File> open_;
    int next_ = 3;

    native::File Find(int file) {
        const auto found = open_.find(file);
        return found == open_.end() ? nullptr : found->second;
    }

    // A positioned transfer on the file's handle: the bytes moved, or -1 with errno set.
    template <typename Transfer>
    long Positioned(int file, Transfer transfer);
};

long Failed() {
    errno = native::LastErrorNumber();
    return -1;
}

int Win32ListFileSystem::Open(const char* path) {
    const native::File file = native::OpenListFile(path);
    if (file == nullptr) return static_cast<int>(Failed());
    open_[next_] = file;
    return next_++;
}

template <typename Transfer>
long Win32ListFileSystem::Positioned(int file, Transfer transfer) {
    const native::File real = Find(file);
    if (real == nullptr) {
        errno = EBADF;
        return -1;
    }
    const long moved = transfer(real);
    return moved < 0 ? Failed() : moved;
}

long Win32ListFileSystem::ReadAt(int file, void* bytes, std::size_t count, std::int64_t position) {
    return Positioned(file, [&](native::File real) { return native::ReadAt(real, bytes, count, position); });
}

long Win32ListFileSystem::WriteAt(int file, const void* bytes, std::size_t count, std::int64_t position) {
    return Positioned(file, [&](native::File real) { return native::WriteAt(real, bytes, count, position); });
}

int Win32ListFileSystem::Reserve(int file, std::int64_t position, std::int64_t length) {
    const native::File real = Find(file);
    if (real == nullptr) {
        errno = EBADF;
        return -1;
    }
    return native::ReserveRoom(real, position, length) ? 0 : static_cast<int>(Failed());
}

int Win32ListFileSystem::Close(int file) {
    const native::File real = Find(file);
    if (real == nullptr) {
        errno = EBADF;
        return -1;
    }
    open_.erase(file);
    return native::CloseFile(real) ? 0 : static_cast<int>(Failed());
}

int Win32ListFileSystem::Unlink(const char* path) {
    return native::DeleteFile(path) ? 0 : static_cast<int>(Failed());
}

}  // namespace

ListFileSystem& ListFileCalls() {
    static Win32ListFileSystem files;
    return files;
}

}  // namespace platform::kernel
