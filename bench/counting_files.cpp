/*
 * Puts a counter in front of the platform's real list files: each override adds one to the count,
 * then passes its arguments on unchanged and returns the target's result, so failed calls count
 * too.
 */
#include "counting_files.h"

#include "platform/kernel/list_files.h"
#include "store/block_record.h"

namespace bench {

CountingFiles::CountingFiles()
    : ListFileSystemWrapper(platform::kernel::ListFiles()), previous_(InstallListFileSystem(this)) {}

CountingFiles::~CountingFiles() {
    // Nested objects must be destroyed in reverse order, as each reinstalls its own predecessor.
    InstallListFileSystem(previous_);
}

int CountingFiles::Open(const char* path) {
    ++calls_;
    return Target().Open(path);
}

long CountingFiles::ReadAt(int file, void* bytes, std::size_t count, std::int64_t position) {
    ++calls_;
    // Adds 1 only for a request of exactly BLOCK_BYTES.
    blockReads_ += count == BLOCK_BYTES;
    return Target().ReadAt(file, bytes, count, position);
}

long CountingFiles::WriteAt(int file, const void* bytes, std::size_t count, std::int64_t position) {
    ++calls_;
    return Target().WriteAt(file, bytes, count, position);
}

int CountingFiles::Reserve(int file, std::int64_t position, std::int64_t length) {
    ++calls_;
    return Target().Reserve(file, position, length);
}

int CountingFiles::Close(int file) {
    ++calls_;
    return Target().Close(file);
}

int CountingFiles::Unlink(const char* path) {
    ++calls_;
    return Target().Unlink(path);
}

}  // namespace bench
