// The list file's low-level calls, as the C library of the system makes them.
// The store makes them through the installed implementation: the platform's,
// or a test's that injects faults or counts calls.
#pragma once

#include <cstddef>
#include <cstdint>

#include "view/seam_services.h"

// Open: opens the file for reading and writing, creating it owner-only when
// missing, never truncating; a handle, or -1.
// ReadAt, WriteAt: positioned transfers; the number of bytes moved, or -1
// with errno set.
// Reserve: makes sure that writes into the range cannot fail for want of
// space: disk space allocated without changing the file's size, or, where a
// system can reserve only by writing, the file extended with zeros to the
// range's end (the store keeps its own end, so it never reads them as
// texts); 0, or -1 with errno set (EOPNOTSUPP where nothing can reserve).
#define KLOVA_LIST_FILE_SYSTEM_SERVICES(SERVICE)                                                            \
    SERVICE(int, Open, (const char* path), (path))                                                          \
    SERVICE(long, ReadAt, (int file, void* bytes, std::size_t count, std::int64_t position),                \
            (file, bytes, count, position))                                                                 \
    SERVICE(long, WriteAt, (int file, const void* bytes, std::size_t count, std::int64_t position),         \
            (file, bytes, count, position))                                                                 \
    SERVICE(int, Reserve, (int file, std::int64_t position, std::int64_t length), (file, position, length)) \
    SERVICE(int, Close, (int file), (file))                                                                 \
    SERVICE(int, Unlink, (const char* path), (path))

class ListFileSystem {
public:
    virtual ~ListFileSystem() = default;
    KLOVA_LIST_FILE_SYSTEM_SERVICES(KLOVA_PURE_SERVICE)
};

// Passes every call on to another implementation; a counting or
// fault-injecting one derives from it and overrides what it changes.
class ListFileSystemWrapper : public SeamWrapper<ListFileSystem> {
public:
    using SeamWrapper::SeamWrapper;
    KLOVA_LIST_FILE_SYSTEM_SERVICES(KLOVA_WRAPPED_SERVICE)
};

// Installs the implementation the store calls; returns the previous one.
ListFileSystem* InstallListFileSystem(ListFileSystem* files);
ListFileSystem& InstalledListFileSystem();
