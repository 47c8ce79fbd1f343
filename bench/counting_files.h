// The list file's calls made for real, and counted: every call of the store's
// file layer is one system call, so the counts are the store's system calls.
#pragma once

#include "store/file_system.h"

namespace bench {

class CountingFiles final : public ListFileSystemWrapper {
public:
    // Installed for the lifetime of the object.
    CountingFiles();
    ~CountingFiles() override;
    CountingFiles(const CountingFiles&) = delete;
    CountingFiles& operator=(const CountingFiles&) = delete;

    int Open(const char* path) override;
    long ReadAt(int file, void* bytes, std::size_t count, std::int64_t position) override;
    long WriteAt(int file, const void* bytes, std::size_t count, std::int64_t position) override;
    int Reserve(int file, std::int64_t position, std::int64_t length) override;
    int Close(int file) override;
    int Unlink(const char* path) override;

    long Calls() const { return calls_; }
    // Reads of a whole block record: the block switches.
    long BlockReads() const { return blockReads_; }
    void Restart() { calls_ = blockReads_ = 0; }

private:
    ListFileSystem* previous_;
    long calls_ = 0;
    long blockReads_ = 0;
};

}  // namespace bench
