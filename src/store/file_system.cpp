/*
 * Passes the list file's calls straight to POSIX and keeps one process-wide pointer to the
 * implementation in use. The pointer starts at the POSIX object, and installing another swaps it
 * for every later lookup.
 */
#include "store/file_system.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

class PosixFiles final : public ListFileSystem {
public:
    int Open(const char* path) override { return ::open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0600); }

    long ReadAt(int file, void* bytes, std::size_t count, std::int64_t position) override {
        return ::pread(file, bytes, count, position);
    }

    long WriteAt(int file, const void* bytes, std::size_t count, std::int64_t position) override {
        return ::pwrite(file, bytes, count, position);
    }

    int Reserve(int file, std::int64_t position, std::int64_t length) override {
        return ::fallocate(file, FALLOC_FL_KEEP_SIZE, position, length);
    }

    int Close(int file) override { return ::close(file); }

    int Unlink(const char* path) override { return ::unlink(path); }
};

PosixFiles posixFiles;
ListFileSystem* installed = &posixFiles;

}  // namespace

ListFileSystem& PosixListFileSystem() {
    return posixFiles;
}

ListFileSystem* InstallListFileSystem(ListFileSystem* files) {
    ListFileSystem* previous = installed;
    // Null falls back to POSIX, so the getter can dereference without a check. Only the address is
    // kept: the installed object must outlive its use here.
    installed = files != nullptr ? files : &posixFiles;
    return previous;
}

ListFileSystem& InstalledListFileSystem() {
    return *installed;
}
