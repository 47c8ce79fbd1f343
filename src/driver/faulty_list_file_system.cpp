/*
 * Puts faults in front of the real list-file calls: each method first asks Fails, which counts the
 * call and may refuse it, then applies the modelled limits, and only then reaches Target(). For an
 * open file allocatedEnd_ holds the end of its used extent; Allocate moves it forward and charges
 * freeBytes, and Close gives the room back.
 */
#include "driver/faulty_list_file_system.h"

#include <algorithm>
#include <cerrno>

namespace driver {

bool FaultyListFileSystem::Fails(Call call, std::int64_t position, std::size_t count) {
    Count(call, count);
    if (fails && fails(call, position, count)) {
        errno = EIO;
        return true;
    }
    return false;
}

// Only growth past the old end is charged: with the end at 50, reaching 80 costs 30 and rewriting
// below 50 costs nothing. On false, neither the end nor freeBytes has changed.
bool FaultyListFileSystem::Allocate(int file, std::int64_t end) {
    std::int64_t& allocated = allocatedEnd_[file];
    const std::int64_t growth = std::max<std::int64_t>(end - allocated, 0);
    if (freeBytes && growth > *freeBytes) {
        return false;
    }
    if (freeBytes) {
        *freeBytes -= growth;
    }
    allocated = std::max(allocated, end);
    return true;
}

int FaultyListFileSystem::Open(const char* path) {
    if (Fails(Call::Open)) {
        return -1;
    }
    int file = Target().Open(path);
    if (file >= 0) {
        allocatedEnd_[file] = 0;
    }
    return file;
}

long FaultyListFileSystem::ReadAt(int file, void* bytes, std::size_t count, std::int64_t position) {
    if (Fails(Call::Read, position, count)) {
        return -1;
    }
    return Target().ReadAt(file, bytes, readLimit ? std::min(count, *readLimit) : count, position);
}

long FaultyListFileSystem::WriteAt(int file, const void* bytes, std::size_t count, std::int64_t position) {
    if (Fails(Call::Write, position, count)) {
        return -1;
    }
    // Comes before the room check, so writes that keep nothing use up no freeBytes.
    if (keepsNothing) {
        return static_cast<long>(count);
    }
    if (freeBytes) {
        // As much as the room left takes.
        const std::int64_t roomEnd = allocatedEnd_[file] + *freeBytes;
        // With the end at 50, 100 bytes free and 200 bytes to write at position 40, roomEnd is 150
        // and 110 bytes fit, as the first 10 only overwrite.
        const std::int64_t fits = std::min<std::int64_t>(static_cast<std::int64_t>(count), roomEnd - position);
        if (fits <= 0) {
            errno = ENOSPC;
            return -1;
        }
        count = static_cast<std::size_t>(fits);
    }
    long written = Target().WriteAt(file, bytes, count, position);
    if (written > 0) {
        Allocate(file, position + written);
    }
    return written;
}

int FaultyListFileSystem::Reserve(int file, std::int64_t position, std::int64_t length) {
    if (Fails(Call::Reserve, position, static_cast<std::size_t>(length))) {
        return -1;
    }
    if (!canReserve) {
        errno = EOPNOTSUPP;
        return -1;
    }
    if (keepsNothing) {
        return 0;
    }
    if (!Allocate(file, position + length)) {
        errno = ENOSPC;
        return -1;
    }
    return Target().Reserve(file, position, length);
}

int FaultyListFileSystem::Close(int file) {
    // A refused close keeps the entry, so OpenFiles still counts the file.
    if (Fails(Call::Close)) {
        return -1;
    }
    if (freeBytes) {
        *freeBytes += allocatedEnd_[file];
    }
    allocatedEnd_.erase(file);
    return Target().Close(file);
}

int FaultyListFileSystem::Unlink(const char* path) {
    if (Fails(Call::Unlink)) {
        return -1;
    }
    return Target().Unlink(path);
}

}  // namespace driver
