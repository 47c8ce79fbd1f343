// The list file's calls made by the platform's and counted by kind; reads of
// a whole block record, the block switches, also on their own. It installs
// itself for its lifetime: made after the platform, which installs its own.
#pragma once

#include <cstdint>
#include <map>

#include "store/list_file_system.h"

namespace driver {

class CountingListFileSystem : public ListFileSystemWrapper {
public:
    enum class Call { Open, Read, Write, Reserve, Close, Unlink };

    CountingListFileSystem();
    ~CountingListFileSystem() override;
    CountingListFileSystem(const CountingListFileSystem&) = delete;
    CountingListFileSystem& operator=(const CountingListFileSystem&) = delete;

    // Calls made, by kind.
    std::map<Call, long> calls;
    long CallCount() const;
    long BlockReads() const { return blockReads_; }
    // Reads of anything but a whole block record: the texts'.
    long TextReads() const;
    void Restart();

    KLOVA_LIST_FILE_SYSTEM_SERVICES(KLOVA_OVERRIDE_SERVICE)

protected:
    // Counts a call that a derived implementation answers itself.
    void Count(Call call, std::size_t count = 0);

private:
    ListFileSystem* previous_;
    long blockReads_ = 0;
};

}  // namespace driver
