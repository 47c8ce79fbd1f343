#include "driver/line_finding.h"

#include <algorithm>
#include <array>

#include "driver/stop_signals.h"
#include "driver/text_search.h"
#include "store/block_record.h"
#include "store/control_record.h"
#include "store/list_reader.h"

namespace driver {
namespace {

constexpr std::array<char, 256> SMALL_LETTERS = [] {
    std::array<char, 256> table{};
    for (int c = 0; c < 256; ++c) table[c] = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return table;
}();

bool HasCapital(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

enum class Which { First, Last };

// The first or the last matching line of first to last.
FoundLine MatchIn(ListReader& reader, LineMatcher& matcher, LONG first, LONG last, Which which) {
    FoundLine found;
    LONG line = first;
    const bool read = reader.ReadTexts(first, last, [&](std::string_view text) {
        // A look through millions of lines takes a second: a stop signal ends it.
        StopIfAsked();
        if (matcher.Matches(text)) found.line = line;
        ++line;
        return which == Which::Last || !found.line;
    });
    // Stopped at the first match, or read to the end; else a read failed.
    found.unreadable = !read && !(which == Which::First && found.line);
    if (found.unreadable) found.line.reset();
    return found;
}

// Backward, a block at a time from last down to first.
FoundLine LastMatchBackIn(ListReader& reader, LineMatcher& matcher, LONG first, LONG last) {
    while (last >= first) {
        const LONG blockFirst = std::max(first, last - last % LINES_PER_BLOCK);
        if (const FoundLine found = MatchIn(reader, matcher, blockFirst, last, Which::Last);
            found.line || found.unreadable)
            return found;
        last = blockFirst - 1;
    }
    return {};
}

}  // namespace

LineMatcher::LineMatcher(std::string_view text) : text_(text), foldCase_(!HasCapital(text)) {}

bool LineMatcher::Matches(std::string_view line) {
    if (!foldCase_) return ContainsText(line, text_);
    folded_.resize(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) folded_[i] = SMALL_LETTERS[static_cast<unsigned char>(line[i])];
    return ContainsText(folded_, text_);
}

FoundLine FindLine(HCTL control, LONG from, std::string_view text, FindDirection direction) {
    const ControlRecord* record = DerefControlRecord(control);
    if (record == nullptr) return {};
    ListReader reader(*record);
    const LONG count = reader.LineCount();
    if (count == 0) return {};
    LineMatcher matcher(text);
    const auto done = [](const FoundLine& found) { return found.line || found.unreadable; };
    if (direction == FindDirection::Forward) {
        if (from < 0 || from >= count) from = 0;
        if (const FoundLine found = MatchIn(reader, matcher, from, count - 1, Which::First); done(found)) return found;
        return MatchIn(reader, matcher, 0, from - 1, Which::First);
    }
    if (from < 0 || from >= count) from = count - 1;
    if (const FoundLine found = LastMatchBackIn(reader, matcher, 0, from); done(found)) return found;
    return LastMatchBackIn(reader, matcher, from + 1, count - 1);
}

}  // namespace driver
