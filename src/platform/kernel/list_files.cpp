/*
 * Passes the list file's operations straight to the system calls, so their results and errno reach
 * the caller unchanged. Reads and writes name their own position and leave the file offset alone.
 */
#include "platform/kernel/list_files.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform::kernel {

int PosixListFiles::Open(const char* path) {
    return ::open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

long PosixListFiles::ReadAt(int file, void* bytes, std::size_t count, std::int64_t position) {
    return ::pread(file, bytes, count, position);
}

long PosixListFiles::WriteAt(int file, const void* bytes, std::size_t count, std::int64_t position) {
    return ::pwrite(file, bytes, count, position);
}

int PosixListFiles::Reserve(int file, std::int64_t position, std::int64_t length) {
    // Disk space is set aside without changing the file's reported size, even past its end.
    return ::fallocate(file, FALLOC_FL_KEEP_SIZE, position, length);
}

int PosixListFiles::Close(int file) {
    return ::close(file);
}

int PosixListFiles::Unlink(const char* path) {
    return ::unlink(path);
}

PosixListFiles& ListFiles() {
    static PosixListFiles files;
    return files;
}

}  // namespace platform::kernel
