// One open list file as the store writes it. Texts are appended through a
// fixed-size write-behind buffer; block records are written and read at their
// positions, and every read or block write first flushes the buffer, so the
// file holds exactly what was appended whenever anything looks at it.
//
// When the buffer is full, only whole write units of the file are written
// from it, each starting at a multiple of its size, and the last, partial one
// stays buffered: the system's page cache takes such writes in large pieces,
// and takes unaligned ones of the same size at half the speed or less. The
// buffer is a ring in which a file position has its fixed place, so that the
// partial unit stays where it is and a whole unit never wraps.
//
// An append is answered true only when its bytes are sure to reach the file:
// written already, or buffered inside disk space reserved ahead for the file.
// Where space cannot be reserved the bytes are written through at once.
//
// Texts are read through a small read-ahead of the file (TextReadAhead), so
// that the texts of consecutive lines cost one read between them.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "store/block_record.h"
#include "store/selected_tally.h"
#include "store/text_read_ahead.h"

namespace klova {

class ListFile {
public:
    static constexpr std::int64_t WRITE_UNIT_BYTES = 32768;
    // A partial write unit and, beside it, room for the longest text and its line feed.
    static constexpr std::size_t BUFFER_BYTES = 2 * WRITE_UNIT_BYTES;
    // Room is reserved ahead in proportion to what the file holds, from 64 KiB
    // to 1 MiB at a time: a system that reserves only by writing zeros (Wine)
    // writes few for a short list, and a long one takes few calls.
    static constexpr std::int64_t RESERVE_LEAST_BYTES = 1 << 16;
    static constexpr std::int64_t RESERVE_MOST_BYTES = 1 << 20;

    // The file is empty; the buffer is the store's block buffer.
    ListFile(int file, HGLOBAL blockBuffer) : file_(file), blockBuffer_(blockBuffer) {}

    int Handle() const { return file_; }
    HGLOBAL BlockBuffer() const { return blockBuffer_; }
    // The position where the next appended bytes go: the end of the file.
    std::int64_t End() const { return end_; }
    // What the blocks written so far hold of the selected flags; the writers of blocks keep it.
    SelectedTally& Selected() { return selected_; }

    // Appends the text and one line feed.
    bool AppendText(const char* text, std::size_t length) {
        const std::size_t count = length + 1;
        // Most appends fit in the buffer's room and in disk space reserved
        // already: they only copy.
        if (pending_ + count > BUFFER_BYTES || end_ + static_cast<std::int64_t>(count) > reservedEnd_) {
            return AppendTextMakingRoom(text, length);
        }
        Put(text, length);
        Put("\n", 1);
        return true;
    }
    // Appends a block record at the end of the file.
    bool AppendBlock(const BlockRecord& block);
    // Forgets what was appended from this position on (after an append that
    // had to be undone); the bytes may stay in the file, past its end.
    void DiscardFrom(std::int64_t position);

    bool WriteBlock(std::int64_t position, const BlockRecord& block);
    bool ReadBlock(std::int64_t position, BlockRecord* block);
    // Reads up to count bytes; the number read, or -1.
    long Read(std::int64_t position, char* bytes, std::size_t count);
    // Reads the text at position through its line feed, at most count bytes,
    // from the read-ahead where it holds them, else with one read: into the
    // read-ahead, or straight into bytes when count is more than it holds.
    // The number read, or -1.
    long ReadText(std::int64_t position, char* bytes, std::size_t count);

    // Writes out the buffered bytes; what cannot be written stays buffered.
    bool Flush();

private:
    std::int64_t PendingStart() const { return end_ - static_cast<std::int64_t>(pending_); }
    // Makes room for count more bytes, writing out whole write units where that is enough.
    bool MakeRoom(std::size_t count);
    // Writes out the first count buffered bytes; what cannot be written stays buffered.
    bool WriteOut(std::size_t count);
    // AppendText that first writes out what it must and reserves disk space.
    bool AppendTextMakingRoom(const char* text, std::size_t length);
    // Buffers the bytes at the end of the file.
    void Put(const char* bytes, std::size_t count) {
        const std::size_t first = std::min(count, BUFFER_BYTES - Index(end_));
        std::memcpy(buffer_.data() + Index(end_), bytes, first);
        if (first < count) {
            std::memcpy(buffer_.data(), bytes + first, count - first);
        }
        pending_ += count;
        end_ += static_cast<std::int64_t>(count);
    }
    // The place of a file position in the ring.
    static std::size_t Index(std::int64_t position) { return static_cast<std::uint64_t>(position) % BUFFER_BYTES; }
    bool Reserved(std::int64_t through);
    bool WriteFully(const void* bytes, std::size_t count, std::int64_t position);
    // Writes until done or refused; the number of bytes written.
    std::size_t WriteSome(const char* bytes, std::size_t count, std::int64_t position);

    int file_;
    HGLOBAL blockBuffer_;
    std::int64_t end_ = 0;
    std::int64_t reservedEnd_ = 0;
    bool canReserve_ = true;
    std::size_t pending_ = 0;
    std::array<char, BUFFER_BYTES> buffer_;
    TextReadAhead readAhead_;
    SelectedTally selected_;
};

}  // namespace klova
