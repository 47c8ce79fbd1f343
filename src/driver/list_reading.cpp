/*
 * Reads a control's selection, line texts and file size. Each call looks up the control's record
 * anew and builds its own ListReader, so no reader outlives a call. SelectedRangesOf turns the
 * blocks' flags into ranges; ReadSelectedTexts walks those ranges and hands the texts to a
 * callback, and WriteSelectedLines is such a callback that writes to a stream. A control without a
 * record counts as having nothing selected.
 */
#include "driver/list_reading.h"

#include <sys/stat.h>

#include <array>

#include "driver/stop_signals.h"
#include "store/block_record.h"
#include "store/control_record.h"
#include "store/line_store.h"
#include "store/list_reader.h"

using namespace klova;

namespace driver {
namespace {

// The selected lines of the reader's list; a block that cannot be read counts
// as having none, and makes unreadable true.
std::vector<LineRange> SelectedRangesOf(ListReader& reader, bool& unreadable) {
    std::vector<LineRange> ranges;
    if (!reader.HasStore()) return ranges;
    std::array<WORD, LINES_PER_BLOCK> flags;
    for (LONG block = 0; block <= reader.LastBlock(); ++block) {
        // Blocks with no selected line are skipped before their flags are read.
        if (!reader.HoldsSelected(block)) continue;
        if (!reader.ReadSelectedFlags(block, flags)) {
            unreadable = true;
            continue;
        }
        const LONG first = block * LINES_PER_BLOCK;
        // The last block may be partly filled, so the line count bounds the slots as well.
        for (LONG slot = 0; slot < LINES_PER_BLOCK && first + slot < reader.LineCount(); ++slot) {
            if (flags[slot] == 0) continue;
            const LONG line = first + slot;
            if (!ranges.empty() && ranges.back().last == line - 1)
                ranges.back().last = line;
            else
                ranges.push_back({line, line});
        }
    }
    return ranges;
}

}  // namespace

std::vector<LineRange> SelectedRanges(HCTL control) {
    const ControlRecord* record = DerefControlRecord(control);
    if (record == nullptr) return {};
    ListReader reader(*record);
    bool unreadable = false;
    // The flag is dropped here, so the ranges may lack those of an unreadable block;
    // ReadSelectedTexts is the one that reports it.
    return SelectedRangesOf(reader, unreadable);
}

long SelectedLineCount(HCTL control) {
    const ControlRecord* record = DerefControlRecord(control);
    // The leading :: reaches the store's function, whose name this one hides.
    return record == nullptr ? 0 : ::SelectedLineCount(*record);
}

std::string FormatRanges(const std::vector<LineRange>& ranges) {
    if (ranges.empty()) return "none";
    std::string out;
    for (const LineRange& range : ranges) {
        if (!out.empty()) out += ' ';
        out += std::to_string(range.first);
        if (range.last != range.first) out += '-' + std::to_string(range.last);
    }
    return out;
}

long LinesIn(const std::vector<LineRange>& ranges) {
    long lines = 0;
    // Both ends count: 10-12 and 15 give 3 + 1 = 4.
    for (const LineRange& range : ranges) lines += range.last - range.first + 1;
    return lines;
}

LineRead LineText(HCTL control, LONG line) {
    const ControlRecord* record = DerefControlRecord(control);
    if (record == nullptr) return {};
    ListReader reader(*record);
    LineRead read{reader.LineText(line)};
    // A missing text is a failure only for a line inside the list; outside it, there is simply no
    // such line.
    read.unreadable = !read.text && line >= 0 && line < reader.LineCount();
    return read;
}

SelectedTexts ReadSelectedTexts(HCTL control, const std::function<bool(LONG line, std::string_view text)>& take) {
    const ControlRecord* record = DerefControlRecord(control);
    if (record == nullptr) return SelectedTexts::All;
    ListReader reader(*record);
    bool unreadable = false;
    // The whole selection is gathered before take is first called, so an unreadable block is known
    // while nothing has been handed out.
    const std::vector<LineRange> ranges = SelectedRangesOf(reader, unreadable);
    // Not one line of a selection that is not known whole.
    if (unreadable) return SelectedTexts::ListUnreadable;
    for (const LineRange& range : ranges) {
        LONG line = range.first;
        bool stopped = false;
        const bool read = reader.ReadTexts(range.first, range.last, [&](std::string_view text) {
            StopIfAsked();
            // ReadTexts answers false both for a stop and for a failed read; stopped tells them
            // apart.
            stopped = !take(line++, text);
            return !stopped;
        });
        if (stopped) return SelectedTexts::Stopped;
        if (!read) return SelectedTexts::ListUnreadable;
    }
    return SelectedTexts::All;
}

LinesWritten WriteSelectedLines(HCTL control, std::FILE* out) {
    const SelectedTexts read = ReadSelectedTexts(control, [out](LONG, std::string_view text) {
        return std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fputc('\n', out) != EOF;
    });
    // Buffered output may be refused only when it is flushed, so success needs this too. It runs
    // before the results are judged, so lines written ahead of a read failure still go out.
    const bool flushed = std::fflush(out) == 0;
    if (read == SelectedTexts::ListUnreadable) return LinesWritten::ListUnreadable;
    return read == SelectedTexts::All && flushed ? LinesWritten::All : LinesWritten::OutputRefused;
}

std::optional<long long> ListFileBytes(HCTL control) {
    const ControlRecord* record = DerefControlRecord(control);
    // Lines still in the store's buffer are not in the file's size, so they are written out before
    // stat looks.
    if (record == nullptr || !FlushLineStore(*record)) return std::nullopt;
    struct stat file {};
    if (::stat(record->TempFileName, &file) != 0) return std::nullopt;
    return file.st_size;
}

}  // namespace driver
