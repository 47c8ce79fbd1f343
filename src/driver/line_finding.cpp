/*
 * Tests lines for a plain text and runs a whole find in one call. TextMatcher settles once, from
 * its text, whether case counts; if not, it folds each line into a buffer it reuses, so one
 * matcher must not serve two threads at once. FindLine wraps a text in a matcher and drives a
 * LineSearch to its end.
 */
#include "driver/line_finding.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "driver/line_search.h"
#include "driver/text_search.h"

namespace driver {
namespace {

// Only A to Z change: 'E' (69) becomes 'e' (101), and bytes from 128 up stay as they are. One byte
// gives one byte, so an offset in the folded line holds in the original too.
constexpr std::array<char, 256> SMALL_LETTERS = [] {
    std::array<char, 256> table{};
    for (int c = 0; c < 256; ++c) table[c] = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return table;
}();

bool HasCapital(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

}  // namespace

TextMatcher::TextMatcher(std::string_view text) : text_(text), foldCase_(!HasCapital(text)) {}

// A text such as "123" has no capital but no letters either, so it answers false here although the
// constructor sets foldCase_ for it.
bool TextMatcher::FoldsCase(std::string_view text) {
    return !HasCapital(text) && std::any_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool TextMatcher::Matches(std::string_view line) {
    if (!foldCase_) return ContainsText(line, text_);
    folded_.resize(line.size());
    // Without the cast a byte above 127 could be a negative char and index before the table.
    for (std::size_t i = 0; i < line.size(); ++i) folded_[i] = SMALL_LETTERS[static_cast<unsigned char>(line[i])];
    return ContainsText(folded_, text_);
}

std::optional<MatchSpan> TextMatcher::Span(std::string_view line) {
    if (!Matches(line)) return std::nullopt;
    // Matches left the line folded when case does not count.
    const std::string_view looked = foldCase_ ? std::string_view(folded_) : line;
    return MatchSpan{looked.find(text_), text_.size()};
}

FoundLine FindLine(HCTL control, LONG from, std::string_view text, FindDirection direction) {
    TextMatcher matcher(text);
    return FindLine(control, from, matcher, direction);
}

FoundLine FindLine(HCTL control, LONG from, LineMatcher& matcher, FindDirection direction) {
    LineSearch search(control, from, matcher, direction);
    // A step may still come back unfinished after its hour, hence the loop.
    while (!search.Step(std::chrono::hours(1))) {
    }
    return search.Result();
}

}  // namespace driver
