#include "counting_files.h"

#include "store/block_record.h"

namespace bench {

CountingFiles::CountingFiles() : previous_(InstallListFileSystem(this)) {}

CountingFiles::~CountingFiles() {
    InstallListFileSystem(previous_);
}

int CountingFiles::Open(const char* path) {
    ++calls_;
    return PosixListFileSystem().Open(path);
}

long CountingFiles::ReadAt(int file, void* bytes, std::size_t count, std::int64_t position) {
    ++calls_;
    blockReads_ += count == BLOCK_BYTES;
    return PosixListFileSystem().ReadAt(file, bytes, count, position);
}

long CountingFiles::WriteAt(int file, const void* bytes, std::size_t count, std::int64_t position) {
    ++calls_;
    return PosixListFileSystem().WriteAt(file, bytes, count, position);
}

int CountingFiles::Reserve(int file, std::int64_t position, std::int64_t length) {
    ++calls_;
    return PosixListFileSystem().Reserve(file, position, length);
}

int CountingFiles::Close(int file) {
    ++calls_;
    return PosixListFileSystem().Close(file);
}

int CountingFiles::Unlink(const char* path) {
    ++calls_;
    return PosixListFileSystem().Unlink(path);
}

}  // namespace bench
