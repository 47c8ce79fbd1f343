/*
 * Counts the list file's calls by kind, then hands each one on to Target() and returns its answer
 * unchanged. Construction puts the object in place with InstallListFileSystem and destruction puts
 * the former one back, so nested instances must end in reverse order. Counting comes first, so a
 * call that fails below is counted too.
 */
#include "driver/counting_file_system.h"

#include "platform/common/kernel/kernel.h"
#include "store/block_record.h"

namespace driver {

CountingFileSystem::CountingFileSystem()
    : ListFileSystemWrapper(platform::kernel::ListFileCalls()), previous_(InstallListFileSystem(this)) {}

CountingFileSystem::~CountingFileSystem() {
    InstallListFileSystem(previous_);
}

long CountingFileSystem::CallCount() const {
    long total = 0;
    for (const auto& [call, count] : calls) total += count;
    return total;
}

long CountingFileSystem::TextReads() const {
    const auto reads = calls.find(Call::Read);
    return (reads != calls.end() ? reads->second : 0) - blockReads_;
}

// Both counters go back together, as blockReads_ counts a part of the Read entry.
void CountingFileSystem::Restart() {
    calls.clear();
    blockReads_ = 0;
}

void CountingFileSystem::Count(Call call, std::size_t count) {
    ++calls[call];
    // The size asked for decides, not the bytes read: a request for BLOCK_BYTES that comes back
    // short still counts here.
    if (call == Call::Read && count == BLOCK_BYTES) ++blockReads_;
}

int CountingFileSystem::Open(const char* path) {
    Count(Call::Open);
    return Target().Open(path);
}

long CountingFileSystem::ReadAt(int file, void* bytes, std::size_t count, std::int64_t position) {
    Count(Call::Read, count);
    return Target().ReadAt(file, bytes, count, position);
}

long CountingFileSystem::WriteAt(int file, const void* bytes, std::size_t count, std::int64_t position) {
    Count(Call::Write, count);
    return Target().WriteAt(file, bytes, count, position);
}

int CountingFileSystem::Reserve(int file, std::int64_t position, std::int64_t length) {
    Count(Call::Reserve);
    return Target().Reserve(file, position, length);
}

int CountingFileSystem::Close(int file) {
    Count(Call::Close);
    return Target().Close(file);
}

int CountingFileSystem::Unlink(const char* path) {
    Count(Call::Unlink);
    return Target().Unlink(path);
}

}  // namespace driver
