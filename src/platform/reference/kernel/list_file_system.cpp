/*
 * Serves the list file's calls with POSIX ones, while two maps follow the locked files: a
 * descriptor waits in one under its path until Open moves it to the other, where it stays until
 * Close.
 */
#include "platform/reference/kernel/list_file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace platform::kernel {

void PosixListFileSystem::KeepMadeFile(const std::string& path, int lockedFile) {
    made_[path] = lockedFile;
}

int PosixListFileSystem::Open(const char* path) {
    if (auto made = made_.find(path); made != made_.end()) {
        const int file = made->second;
        made_.erase(made);
        opened_[file] = path;
        return file;
    }
    // The map is keyed by handle, since one path can have several, so the path is searched for.
    auto open = std::find_if(opened_.begin(), opened_.end(), [&](const auto& handle) { return handle.second == path; });
    if (open != opened_.end()) {
        // A duplicate shares the lock, which lasts until the last of the handles closes. It shares
        // the file offset too, which ReadAt and WriteAt avoid by passing their own position.
        const int file = ::fcntl(open->first, F_DUPFD_CLOEXEC, 0);
        if (file >= 0) opened_[file] = path;
        return file;
    }
    return ::open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

long PosixListFileSystem::ReadAt(int file, void* bytes, std::size_t count, std::int64_t position) {
    return ::pread(file, bytes, count, position);
}

long PosixListFileSystem::WriteAt(int file, const void* bytes, std::size_t count, std::int64_t position) {
    return ::pwrite(file, bytes, count, position);
}

int PosixListFileSystem::Reserve(int file, std::int64_t position, std::int64_t length) {
    // Sets blocks aside without changing the file's size.
    return ::fallocate(file, FALLOC_FL_KEEP_SIZE, position, length);
}

int PosixListFileSystem::Close(int file) {
    // The kernel reuses descriptor numbers: an entry left behind could make a later Open of this
    // path duplicate an unrelated file.
    opened_.erase(file);
    return ::close(file);
}

int PosixListFileSystem::Unlink(const char* path) {
    if (auto made = made_.find(path); made != made_.end()) {
        ::close(made->second);
        made_.erase(made);
    }
    return ::unlink(path);
}

PosixListFileSystem& PlatformListFileSystem() {
    static PosixListFileSystem files;
    return files;
}

ListFileSystem& ListFileCalls() {
    return PlatformListFileSystem();
}

}  // namespace platform::kernel
