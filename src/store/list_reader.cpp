/*
 * Answers questions about a list from a copy of its record and from the store's list file. The
 * constructor flushes the file first, so that the reads after it find every byte written so far.
 * Flags and offsets come through ReadEntries; texts are then found through OffsetsOf, which keeps
 * one block's offsets so that consecutive lines load them once. Line count, current block and
 * block positions stay as they were at construction, so a reader must not be kept across a change
 * to the list.
 */
#include "store/list_reader.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "store/list_file_table.h"

namespace klova {

namespace {

constexpr std::size_t TEXT_CHUNK_BYTES = 4096;

}  // namespace

// The lookup uses record_, not the parameter; this needs record_ to stay declared before
// listFile_.
ListReader::ListReader(const ControlRecord& record) : record_(record), listFile_(ListFileOf(record_)) {
    if (listFile_ != nullptr) {
        listFile_->Flush();
    }
}

// The current block is tested first because the tally knows only stored copies, and the buffer may
// hold newer flags. Without a store the answer is true, and reading the flags then reports the
// failure.
bool ListReader::HoldsSelected(LONG block) const {
    return block == record_.CurrentBlock || listFile_ == nullptr || listFile_->Selected().LinesOf(block) != 0;
}

bool ListReader::ReadSelectedFlags(LONG block, std::array<WORD, LINES_PER_BLOCK>& flags) {
    return ReadEntries(block, offsetof(BlockRecord, SelectedFlag), flags.data(), sizeof flags);
}

bool ListReader::ReadLineOffsets(LONG block, std::array<LONG, LINES_PER_BLOCK>& offsets) {
    return ReadEntries(block, offsetof(BlockRecord, LineOffset), offsets.data(), sizeof offsets);
}

bool ListReader::ReadEntries(LONG block, std::size_t offset, void* entries, std::size_t bytes) {
    // Keeps the index into BlockPos within 0 to LastBlock.
    if (listFile_ == nullptr || block < 0 || block > record_.LastBlock) {
        return false;
    }
    if (block == record_.CurrentBlock) {
        const auto* buffer = static_cast<const BYTE*>(GlobalLock(record_.BlockBuffer));
        std::memcpy(entries, buffer + offset, bytes);
        GlobalUnlock(record_.BlockBuffer);
        return true;
    }
    auto* out = static_cast<char*>(entries);
    const std::int64_t start = std::int64_t{record_.BlockPos[block]} + static_cast<std::int64_t>(offset);
    // A read may give fewer bytes than asked, so the next one goes on behind them. On failure the
    // caller's array may be partly filled.
    for (std::size_t done = 0; done < bytes;) {
        const long got = listFile_->Read(start + static_cast<std::int64_t>(done), out + done, bytes - done);
        if (got <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(got);
    }
    return true;
}

const LONG* ListReader::OffsetsOf(LONG block) {
    if (block != offsetsBlock_) {
        // Cleared before the read: a failed one may have overwritten part of offsets_, which must
        // then no longer pass for the former block's.
        offsetsBlock_ = -1;
        if (!ReadLineOffsets(block, offsets_)) {
            return nullptr;
        }
        offsetsBlock_ = block;
    }
    return offsets_.data();
}

std::optional<std::string> ListReader::LineText(LONG line) {
    if (line < 0 || line >= LineCount()) {
        return std::nullopt;
    }
    const LONG* offsets = OffsetsOf(line / LINES_PER_BLOCK);
    // An offset of 0 counts as no text.
    if (offsets == nullptr || offsets[line % LINES_PER_BLOCK] == 0) {
        return std::nullopt;
    }
    std::string text;
    char chunk[TEXT_CHUNK_BYTES];
    // The text is gathered chunk by chunk, whatever MaxLineLength says: with full reads, a text of
    // 5000 bytes takes 4096 from the first chunk and 904 from the second, where the feed ends it.
    for (std::int64_t position = offsets[line % LINES_PER_BLOCK];;) {
        const long got = listFile_->Read(position, chunk, sizeof chunk);
        if (got <= 0) {
            return std::nullopt;  // the read failed, or the file ended before the line feed
        }
        const auto* feed = static_cast<const char*>(std::memchr(chunk, '\n', static_cast<std::size_t>(got)));
        if (feed != nullptr) {
            return text.append(chunk, static_cast<std::size_t>(feed - chunk));
        }
        text.append(chunk, static_cast<std::size_t>(got));
        position += got;
    }
}

// Splits the range at block ends, since offsets are held for one block at a time. With 100 lines
// to a block, 250 to 420 would go as 250-299, 300-399 and 400-420. An empty range, or no store,
// answers true without calling take.
bool ListReader::ReadTexts(LONG first, LONG last, const std::function<bool(std::string_view)>& take) {
    last = std::min(last, LineCount() - 1);
    for (first = std::max(first, LONG{0}); first <= last;) {
        const LONG blockLast = std::min(last, (first / LINES_PER_BLOCK + 1) * LINES_PER_BLOCK - 1);
        if (!ReadBlockTexts(first, blockLast, take)) {
            return false;
        }
        first = blockLast + 1;
    }
    return true;
}

bool ListReader::ReadBlockTexts(LONG first, LONG last, const std::function<bool(std::string_view)>& take) {
    const LONG* offsets = OffsetsOf(first / LINES_PER_BLOCK);
    if (offsets == nullptr) {
        return false;
    }
    const LONG blockStart = first - first % LINES_PER_BLOCK;
    const auto offset = [&](LONG line) { return offsets[line - blockStart]; };
    const std::size_t textLimit = static_cast<std::size_t>(record_.MaxLineLength) + 1;
    for (LONG line = first; line <= last;) {
        const LONG spanStart = offset(line);
        LONG end = line;
        // Offsets are expected to rise within the block. The first line is in the span whatever
        // its length, so each round moves on.
        while (end < last && offset(end + 1) - spanStart < TEXT_SPAN_BYTES) {
            ++end;
        }
        // The last text's length is unknown, so the longest possible is allowed for: with starts
        // 1000, 1020 and 1050 and MaxLineLength 80, the read asks for 50 + 81 = 131 bytes.
        span_.resize(static_cast<std::size_t>(offset(end) - spanStart) + textLimit);
        const long got = listFile_->Read(spanStart, span_.data(), span_.size());
        const std::size_t have = got > 0 ? static_cast<std::size_t>(got) : 0;
        for (; line <= end; ++line) {
            const auto at = static_cast<std::size_t>(offset(line) - spanStart);
            const std::size_t room = at < have ? std::min(have - at, textLimit) : 0;
            // The view given to take points into span_, which the next span overwrites.
            const char* text = span_.data() + at;
            const auto* feed = static_cast<const char*>(std::memchr(text, '\n', room));
            // Every text is stored with its line feed within the longest line's length: without
            // one, the read failed or ended early.
            if (feed == nullptr || !take(std::string_view(text, static_cast<std::size_t>(feed - text)))) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace klova
