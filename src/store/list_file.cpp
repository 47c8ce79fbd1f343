/*
 * Buffers appended texts in a ring and writes them out when room runs short, when space cannot be
 * reserved, or before a block is written or the file itself is read. The last pending_ bytes
 * before end_ are the unwritten ones, so shrinking pending_ marks bytes as written and moving end_
 * back undoes an append. Every write goes through WriteSome, which also drops the range from the
 * read-ahead.
 */
#include "store/list_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "store/list_file_system.h"

namespace klova {

bool ListFile::AppendTextMakingRoom(const char* text, std::size_t length) {
    const std::size_t count = length + 1;
    if (pending_ + count > BUFFER_BYTES && !MakeRoom(count)) {
        return false;
    }
    const std::int64_t start = end_;
    // Asked before Put moves end_: a new reservation starts no earlier than end_, so asking
    // afterwards could leave this text outside it.
    const bool reserved = Reserved(start + static_cast<std::int64_t>(count));
    Put(text, length);
    Put("\n", 1);
    if (reserved || Flush()) {
        return true;
    }
    DiscardFrom(start);
    return false;
}

bool ListFile::AppendBlock(const BlockRecord& block) {
    // The block goes after the buffered texts, so they go first.
    if (!Flush() || !WriteFully(&block, BLOCK_BYTES, end_)) {
        return false;
    }
    end_ += BLOCK_BYTES;
    return true;
}

void ListFile::DiscardFrom(std::int64_t position) {
    // With end_ at 1000 and 300 bytes pending, writing has reached 700: discarding from 900 keeps
    // 200 pending, discarding from 600 keeps none.
    const std::int64_t unwrittenBefore = std::max<std::int64_t>(position - PendingStart(), 0);
    pending_ = static_cast<std::size_t>(std::min<std::int64_t>(unwrittenBefore, static_cast<std::int64_t>(pending_)));
    end_ = position;
}

bool ListFile::WriteBlock(std::int64_t position, const BlockRecord& block) {
    Flush();
    return WriteFully(&block, BLOCK_BYTES, position);
}

bool ListFile::ReadBlock(std::int64_t position, BlockRecord* block) {
    Flush();
    auto* bytes = reinterpret_cast<char*>(block);
    std::size_t done = 0;
    while (done < BLOCK_BYTES) {
        long got = InstalledListFileSystem().ReadAt(file_, bytes + done, BLOCK_BYTES - done,
                                                    position + static_cast<std::int64_t>(done));
        if (got <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(got);
    }
    return true;
}

long ListFile::Read(std::int64_t position, char* bytes, std::size_t count) {
    Flush();
    return InstalledListFileSystem().ReadAt(file_, bytes, count, position);
}

long ListFile::ReadText(std::int64_t position, char* bytes, std::size_t count) {
    const long held = readAhead_.Copy(position, bytes, count, TextReadAhead::Reach::WHOLE_TEXT);
    if (held >= 0) {
        return held;
    }
    if (count > TextReadAhead::BYTES) {
        return Read(position, bytes, count);
    }
    Flush();
    const long got = InstalledListFileSystem().ReadAt(file_, readAhead_.Room(), TextReadAhead::BYTES, position);
    if (got < 0) {
        return got;
    }
    // Bytes past the written ones are left over from appends taken back.
    const std::int64_t written = std::clamp<std::int64_t>(PendingStart() - position, 0, got);
    // Holds only bytes before the unwritten ones: for position 1000 with PendingStart() at 1200
    // that is at most 200, however many the read returned.
    readAhead_.Hold(position, static_cast<std::size_t>(written));
    return readAhead_.Copy(position, bytes, count, TextReadAhead::Reach::AS_HELD);
}

bool ListFile::Flush() {
    return WriteOut(pending_);
}

bool ListFile::MakeRoom(std::size_t count) {
    // With end_ at 70000 and 60000 bytes pending, the last unit starts at 65536, so 55536 bytes go
    // out and 4464 stay.
    const std::int64_t lastUnitStart = end_ / WRITE_UNIT_BYTES * WRITE_UNIT_BYTES;
    const auto wholeUnits = static_cast<std::size_t>(std::max<std::int64_t>(lastUnitStart - PendingStart(), 0));
    if (pending_ - wholeUnits + count > BUFFER_BYTES) {
        return Flush();
    }
    return WriteOut(wholeUnits);
}

bool ListFile::WriteOut(std::size_t count) {
    while (count > 0) {
        const std::int64_t from = PendingStart();
        // Stops at the ring's edge: from position 60000 at most 5536 bytes lie in one piece, and
        // the next pass starts at index 0.
        const std::size_t piece = std::min(count, BUFFER_BYTES - Index(from));
        const std::size_t written = WriteSome(buffer_.data() + Index(from), piece, from);
        pending_ -= written;
        count -= written;
        if (written < piece) {
            return false;
        }
    }
    return true;
}

bool ListFile::Reserved(std::int64_t through) {
    if (through <= reservedEnd_) {
        return true;
    }
    if (!canReserve_) {
        return false;
    }
    const std::int64_t from = std::max(reservedEnd_, end_);
    // A file of 10000 bytes reserves 65536 ahead, one of 200000 reserves 200000.
    const std::int64_t ahead = std::clamp(end_, RESERVE_LEAST_BYTES, RESERVE_MOST_BYTES);
    const std::int64_t length = std::max(ahead, through - from);
    if (InstalledListFileSystem().Reserve(file_, from, length) != 0) {
        // Only a lack of support ends the attempts; after another failure, such as a full disk,
        // the next append that needs space asks again.
        if (errno == EOPNOTSUPP || errno == ENOSYS) {
            canReserve_ = false;
        }
        return false;
    }
    reservedEnd_ = from + length;
    return true;
}

bool ListFile::WriteFully(const void* bytes, std::size_t count, std::int64_t position) {
    return WriteSome(static_cast<const char*>(bytes), count, position) == count;
}

std::size_t ListFile::WriteSome(const char* bytes, std::size_t count, std::int64_t position) {
    std::size_t done = 0;
    while (done < count) {
        long wrote = InstalledListFileSystem().WriteAt(file_, bytes + done, count - done,
                                                       position + static_cast<std::int64_t>(done));
        if (wrote <= 0) {
            break;
        }
        done += static_cast<std::size_t>(wrote);
    }
    // Covers the whole range even after a short write, since part of it may have changed.
    readAhead_.Forget(position, position + static_cast<std::int64_t>(count));
    return done;
}

}  // namespace klova
