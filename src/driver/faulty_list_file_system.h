// The list file's calls counted and passed to the platform's, any of which
// may be made to fail, for tests and the fuzzer. A disk of limited room can
// be modelled: the files' written and reserved bytes use it up, a write
// beyond it is cut short or refused (ENOSPC), a reservation beyond it refused.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "driver/counting_list_file_system.h"

namespace driver {

class FaultyListFileSystem final : public CountingListFileSystem {
public:
    // Files opened and not yet closed.
    std::size_t OpenFiles() const { return allocatedEnd_.size(); }
    // Makes a call fail with EIO when it answers true (position and count 0 where the call has none).
    std::function<bool(Call, std::int64_t position, std::size_t count)> fails;
    // Room left on the disk; none: as much as the real disk has.
    std::optional<std::int64_t> freeBytes;
    // Reservations answer EOPNOTSUPP when false, as on a file system that cannot reserve.
    bool canReserve = true;
    // Reads give at most this many bytes.
    std::optional<std::size_t> readLimit;
    // Writes and reservations succeed and keep nothing, so that a test can
    // grow a list file to sizes that no disk needs to hold; reads then find
    // only what the file held before.
    bool keepsNothing = false;

    KLOVA_LIST_FILE_SYSTEM_SERVICES(KLOVA_OVERRIDE_SERVICE)

private:
    // Counts the call; true when it is to fail.
    bool Fails(Call call, std::int64_t position = 0, std::size_t count = 0);
    // Takes the room that extending the file's used extent to end needs; false when there is not enough.
    bool Allocate(int file, std::int64_t end);

    std::map<int, std::int64_t> allocatedEnd_;
};

}  // namespace driver
