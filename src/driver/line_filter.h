// A filter: the lines of one control that a matcher takes, copied into
// another through ADDLINE, each after its line number, a step at a time so
// that a window goes on working. What is kept is only where it got to; the
// line numbers are in the copies' texts, so a copy leads back to its line.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "driver/line_finding.h"

namespace driver {

// "1234\ttext": the source line's number counted from 1, a tab, its text,
// cut to what a control holds.
std::string FilteredText(LONG line, std::string_view text);
// The source line (from 0) of a filtered text; none for a text of no filter.
std::optional<LONG> SourceLineOf(std::string_view filteredText);

class LineFilter {
public:
    // add hands a filtered text to the control that holds the matches, and
    // answers 0 or the code of its refusal.
    LineFilter(HCTL source, std::unique_ptr<LineMatcher> matcher, std::function<INT16(std::string_view)> add);

    // Looks at the source's next lines, about the given number: false once
    // every line the source had at the start is looked at, or the source
    // cannot be read, or a match was refused.
    bool Step(LONG lines);
    bool Done() const { return done_; }
    LONG Looked() const { return next_; }
    LONG Lines() const { return lines_; }  // the lines to look at
    long Matched() const { return matched_; }
    bool Unreadable() const { return unreadable_; }
    // The refusal code that ended the filter; 0 for none.
    INT16 Refusal() const { return refusal_; }

private:
    HCTL source_;
    std::unique_ptr<LineMatcher> matcher_;
    std::function<INT16(std::string_view)> add_;
    LONG lines_;
    LONG next_ = 0;
    long matched_ = 0;
    bool done_ = false;
    bool unreadable_ = false;
    INT16 refusal_ = 0;
};

}  // namespace driver
