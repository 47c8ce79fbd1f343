// Finds the next line of a control's list that contains a text, through the
// store's reader: the list is read block by block and no line is kept.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "host/vbapi.h"

namespace driver {

enum class FindDirection { Forward, Backward };

struct MatchSpan {
    std::size_t start = 0;
    std::size_t length = 0;
};

// Whether a line is one looked for: a text it contains, or a pattern.
class LineMatcher {
public:
    virtual ~LineMatcher() = default;
    virtual bool Matches(std::string_view line) = 0;
    // Where the first match in the line is, in bytes; none in a line that does not match.
    virtual std::optional<MatchSpan> Span(std::string_view line) = 0;
};

// A text to look for. Letters match in either case unless the text has a
// capital letter (A to Z): "error" finds "Error", "Error" does not find "ERROR".
class TextMatcher final : public LineMatcher {
public:
    explicit TextMatcher(std::string_view text);
    bool Matches(std::string_view line) override;
    std::optional<MatchSpan> Span(std::string_view line) override;
    // Whether the text's letters match in either case: it has letters, and no capital.
    static bool FoldsCase(std::string_view text);

private:
    std::string text_;
    bool foldCase_;
    std::string folded_;  // the line being looked at, in small letters
};

// The line found, or none: no line contains the text, or with unreadable
// the list file could not be read, so that the lines not looked at may.
struct FoundLine {
    std::optional<LONG> line;
    bool unreadable = false;
    bool operator==(const FoundLine&) const = default;
};

// The first line from `from` on (or back, from `from` down), going round
// the list's end once, whose text contains the text; none when no line does
// or the list is empty. A `from` outside the list starts at its first line
// (forward) or its last (backward). Throws StopRequest when a stop signal
// came. A LineSearch does the same in steps.
FoundLine FindLine(HCTL control, LONG from, std::string_view text, FindDirection direction);
// The same for the lines the matcher takes.
FoundLine FindLine(HCTL control, LONG from, LineMatcher& matcher, FindDirection direction);

}  // namespace driver
