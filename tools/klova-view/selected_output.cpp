/*
 * Writes the texts of the selected lines by reading them from the control's list file, without
 * asking the control for each line. The selected ranges are cut where blocks of lines end, since
 * line offsets are fetched a block at a time, and each piece goes to WriteRun, which joins
 * neighbouring lines into large reads. The read buffer and the last block's offsets are kept
 * across ranges, so many small selections in one block fetch its offsets once.
 */
#include "selected_output.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "inspect/list_inspection.h"
#include "store/block_record.h"
#include "store/control_record.h"

namespace view {
namespace {

// Consecutive lines are read with one read of at most about this many bytes.
constexpr LONG kReadSpan = 4 << 20;

// Writes lines first to last, all in one block whose offsets are given.
bool WriteRun(const ControlRecord* record, const std::vector<LONG>& offsets, LONG first, LONG last,
              std::vector<char>& buffer, std::FILE* out) {
    const LONG blockStart = first - first % LINES_PER_BLOCK;
    // One byte more than the longest line, so that the line feed after it is in reach too.
    const std::size_t textLimit = static_cast<std::size_t>(record->MaxLineLength) + 1;
    LONG line = first;
    while (line <= last) {
        const LONG spanStart = offsets[line - blockStart];
        // The span takes in further lines while they start less than kReadSpan after its first. A
        // line on its own is always taken, so the loop moves on whatever its length.
        LONG end = line;
        while (end < last && offsets[end + 1 - blockStart] - spanStart < kReadSpan) ++end;
        // The offsets tell where the span's last line starts but not where it ends, so a full
        // textLimit is read from there.
        const std::size_t want = static_cast<std::size_t>(offsets[end - blockStart] - spanStart) + textLimit;
        buffer.resize(want);
        // pread leaves the position of the control's file handle where it was.
        const ssize_t got = ::pread(record->FileHandle, buffer.data(), want, spanStart);
        const std::size_t have = got > 0 ? static_cast<std::size_t>(got) : 0;
        for (; line <= end; ++line) {
            const std::size_t at = static_cast<std::size_t>(offsets[line - blockStart] - spanStart);
            // Keeps the search for the line feed within the bytes read, which may be fewer than
            // wanted near the file's end.
            const std::size_t room = at < have ? std::min(have - at, textLimit) : 0;
            const char* text = buffer.data() + at;
            const auto* feed = static_cast<const char*>(std::memchr(text, '\n', room));
            // The file's last line may have no line feed; then all the bytes in reach are its
            // text.
            const std::size_t length = feed != nullptr ? static_cast<std::size_t>(feed - text) : room;
            if (std::fwrite(text, 1, length, out) != length || std::fputc('\n', out) == EOF) return false;
        }
    }
    return true;
}

}  // namespace

bool WriteSelectedLines(HCTL control, std::FILE* out) {
    const std::vector<inspect::LineRange> ranges = inspect::SelectedRanges(control);
    const ControlRecord* record = DerefControlRecord(control);
    std::vector<char> buffer;
    std::vector<LONG> offsets;
    LONG offsetsBlock = -1;
    for (const inspect::LineRange& range : ranges) {
        for (LONG first = range.first; first <= range.last;) {
            const LONG block = first / LINES_PER_BLOCK;
            const LONG last = std::min(range.last, (block + 1) * LINES_PER_BLOCK - 1);
            if (block != offsetsBlock) {
                offsets = inspect::BlockLineOffsets(record, block);
                offsetsBlock = block;
            }
            if (!WriteRun(record, offsets, first, last, buffer, out)) return false;
            first = last + 1;
        }
    }
    // Text still in the stream's buffer has not met the output yet; flushing lets a refusal of it
    // count in the result.
    return std::fflush(out) == 0;
}

}  // namespace view
