// The list file's low-level calls. The store makes them through the installed
// implementation: POSIX unless another is installed (a test's, say, that
// injects faults or counts calls).
#pragma once

#include <cstddef>
#include <cstdint>

class ListFileSystem {
public:
    virtual ~ListFileSystem() = default;

    // Opens the file for reading and writing, creating it owner-only (0600)
    // when missing, never truncating; a handle, or -1.
    virtual int Open(const char* path) = 0;
    // Positioned transfers: the number of bytes moved, or -1 with errno set.
    virtual long ReadAt(int file, void* bytes, std::size_t count, std::int64_t position) = 0;
    virtual long WriteAt(int file, const void* bytes, std::size_t count, std::int64_t position) = 0;
    // Allocates disk space for the range without changing the file's size, so
    // that writes into it cannot fail for want of space. 0, or -1 with errno
    // set (EOPNOTSUPP where the file system cannot reserve).
    virtual int Reserve(int file, std::int64_t position, std::int64_t length) = 0;
    virtual int Close(int file) = 0;
    virtual int Unlink(const char* path) = 0;
};

// The implementation that calls POSIX.
ListFileSystem& PosixListFileSystem();

// Installs the implementation the store calls (nullptr: POSIX again); returns the previous one.
ListFileSystem* InstallListFileSystem(ListFileSystem* files);
ListFileSystem& InstalledListFileSystem();
