/*
 * Reads a control's selection flags and line texts straight from its record and list file.
 * Per-line arrays come through BlockEntries, which picks the locked buffer for the current block
 * and a positioned read of the file for the others. SelectedRanges and LineText flush the store
 * first, since those reads go to the descriptor and would miss writes still buffered. pread leaves
 * the file's own position where it was.
 */
#include "inspect/list_inspection.h"

#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "store/block_record.h"
#include "store/control_record.h"
#include "store/line_store.h"

namespace inspect {
namespace {

// One per-line array of a block (the entries at offset in the BlockRecord):
// from the buffer for the current block, else from its stored copy; zeros
// when that cannot be read.
template <typename Entry>
std::vector<Entry> BlockEntries(const ControlRecord* record, LONG block, std::size_t offset) {
    std::vector<Entry> entries(LINES_PER_BLOCK);
    const std::size_t bytes = entries.size() * sizeof(Entry);
    if (block == record->CurrentBlock) {
        const auto* buffer = static_cast<const BYTE*>(GlobalLock(record->BlockBuffer));
        std::memcpy(entries.data(), buffer + offset, bytes);
        GlobalUnlock(record->BlockBuffer);
    } else {
        // The stored copy has the layout of BlockRecord, so a member's offset counts from the
        // block's position in the file.
        off_t at = static_cast<off_t>(record->BlockPos[block]) + static_cast<off_t>(offset);
        // A short read counts as a failure too, so that no half-filled array is taken for real
        // entries.
        if (::pread(record->FileHandle, entries.data(), bytes, at) != static_cast<ssize_t>(bytes))
            entries.assign(LINES_PER_BLOCK, 0);
    }
    return entries;
}

// The bytes from position to the first line feed (or the end of the file).
std::string TextAt(int file, off_t position) {
    std::string text;
    char chunk[4096];
    for (;;) {
        ssize_t read = ::pread(file, chunk, sizeof chunk, position);
        // An error and the end of the file both end the text with what was gathered so far.
        if (read <= 0) return text;
        const char* end = static_cast<const char*>(std::memchr(chunk, '\n', static_cast<std::size_t>(read)));
        if (end != nullptr) return text.append(chunk, static_cast<std::size_t>(end - chunk));
        // No line feed in this chunk, so the text goes on: a line of 5000 bytes takes 4096 here
        // and the other 904 in the next round.
        text.append(chunk, static_cast<std::size_t>(read));
        position += read;
    }
}

}  // namespace

std::vector<LineRange> SelectedRanges(HCTL control) {
    std::vector<LineRange> ranges;
    ControlRecord* record = DerefControlRecord(control);
    if (record == nullptr || !HasLineStore(*record)) return ranges;
    FlushLineStore(*record);
    for (LONG block = 0; block <= record->LastBlock; ++block) {
        std::vector<WORD> flags = BlockEntries<WORD>(record, block, offsetof(BlockRecord, SelectedFlag));
        LONG first = block * LINES_PER_BLOCK;
        // The last block may be only partly used; slots from ListCount on hold no line, so their
        // flags are not looked at.
        for (LONG s = 0; s < LINES_PER_BLOCK && first + s < record->ListCount; ++s) {
            if (flags[s] == 0) continue;
            LONG line = first + s;
            // Lines come in ascending order, so 10, 11, 12 and 15 become {10, 12} and {15, 15},
            // and a run across the border of two blocks stays one range.
            if (!ranges.empty() && ranges.back().last == line - 1)
                ranges.back().last = line;
            else
                ranges.push_back({line, line});
        }
    }
    return ranges;
}

std::optional<std::string> LineText(HCTL control, LONG line) {
    ControlRecord* record = DerefControlRecord(control);
    if (record == nullptr || !HasLineStore(*record) || line < 0 || line >= record->ListCount) return std::nullopt;
    FlushLineStore(*record);
    std::vector<LONG> offsets = BlockEntries<LONG>(record, line / LINES_PER_BLOCK, offsetof(BlockRecord, LineOffset));
    LONG offset = offsets[static_cast<std::size_t>(line % LINES_PER_BLOCK)];
    // Offset 0 marks a slot without a text, and is also what a stored block that could not be read
    // gives.
    if (offset == 0) return std::nullopt;
    return TextAt(record->FileHandle, offset);
}

std::vector<LONG> BlockLineOffsets(const ControlRecord* record, LONG block) {
    return BlockEntries<LONG>(record, block, offsetof(BlockRecord, LineOffset));
}

std::string FormatRanges(const std::vector<LineRange>& ranges) {
    if (ranges.empty()) return "none";
    std::string out;
    for (const LineRange& r : ranges) {
        if (!out.empty()) out += ' ';
        out += std::to_string(r.first);
        if (r.last != r.first) out += '-' + std::to_string(r.last);
    }
    return out;
}

}  // namespace inspect
