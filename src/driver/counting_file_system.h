// The list file's calls made by the platform's and counted by kind; reads of
// a whole block record, the block switches, also on their own. It installs
// itself for its lifetime: made after the platform, which installs its own.
#pragma once

#include <cstdint>
#include <map>

#include "store/file_system.h"

namespace driver {

class CountingFileSystem : public ListFileSystemWrapper {
public:
    enum class Call { Open, Read, Write, Reserve, Close, Unlink };

    CountingFileSystem();
    ~CountingFileSystem() override;
    CountingFileSystem(const CountingFileSystem&) = delete;
    CountingFileSystem& operator=(const CountingFileSystem&) = delete;

    // Calls made, by kind.
    std::map<Call, long> calls;
    long CallCount() const;
    long BlockReads() const { return blockReads_; }
    void Restart();

    int Open(const char* path) override;
    long ReadAt(int file, void* bytes, std::size_t count, std::int64_t position) override;
    long WriteAt(int file, const void* bytes, std::size_t count, std::int64_t position) override;
    int Reserve(int file, std::int64_t position, std::int64_t length) override;
    int Close(int file) override;
    int Unlink(const char* path) override;

protected:
    // Counts a call that a derived implementation answers itself.
    void Count(Call call, std::size_t count = 0);

private:
    ListFileSystem* previous_;
    long blockReads_ = 0;
};

}  // namespace driver
