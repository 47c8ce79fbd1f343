/*
 * Keeps a tally of list-file calls while the object is installed, forwarding each to Target() once
 * Count has noted it. The totals come from two counters, the calls map and blockReads_, which
 * Restart clears together. A derived class that answers a call itself goes through Count to stay
 * in the tally.
 */
#include "driver/counting_list_file_system.h"

#include "platform/common/kernel/kernel.h"
#include "store/block_record.h"

namespace driver {

// The base has its target before the object is installed. A derived class's members do not exist
// yet, so no list-file call may arrive until construction ends.
CountingListFileSystem::CountingListFileSystem()
    : ListFileSystemWrapper(platform::kernel::ListFileCalls()), previous_(InstallListFileSystem(this)) {}

CountingListFileSystem::~CountingListFileSystem() {
    InstallListFileSystem(previous_);
}

long CountingListFileSystem::CallCount() const {
    long total = 0;
    for (const auto& [call, count] : calls) total += count;
    return total;
}

long CountingListFileSystem::TextReads() const {
    // Looking up with find adds no entry when nothing was read, which gives 0; with 7 reads, 3 of
    // them of BLOCK_BYTES, the answer is 4.
    const auto reads = calls.find(Call::Read);
    return (reads != calls.end() ? reads->second : 0) - blockReads_;
}

void CountingListFileSystem::Restart() {
    calls.clear();
    blockReads_ = 0;
}

void CountingListFileSystem::Count(Call call, std::size_t count) {
    ++calls[call];
    if (call == Call::Read && count == BLOCK_BYTES) ++blockReads_;
}

int CountingListFileSystem::Open(const char* path) {
    Count(Call::Open);
    return Target().Open(path);
}

long CountingListFileSystem::ReadAt(int file, void* bytes, std::size_t count, std::int64_t position) {
    Count(Call::Read, count);
    return Target().ReadAt(file, bytes, count, position);
}

long CountingListFileSystem::WriteAt(int file, const void* bytes, std::size_t count, std::int64_t position) {
    Count(Call::Write, count);
    return Target().WriteAt(file, bytes, count, position);
}

int CountingListFileSystem::Reserve(int file, std::int64_t position, std::int64_t length) {
    Count(Call::Reserve);
    return Target().Reserve(file, position, length);
}

int CountingListFileSystem::Close(int file) {
    Count(Call::Close);
    return Target().Close(file);
}

int CountingListFileSystem::Unlink(const char* path) {
    Count(Call::Unlink);
    return Target().Unlink(path);
}

}  // namespace driver
