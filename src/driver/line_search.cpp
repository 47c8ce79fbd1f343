/*
 * Searches a list round its end once, one block or less at a time, resuming where the last step
 * stopped. The constructor fixes the line count and the start; Step then moves next_ and adds to
 * looked_ until a line matches, a read fails or looked_ reaches the count. The matcher is held by
 * reference and must outlive the search.
 */
#include "driver/line_search.h"

#include <algorithm>

#include "driver/stop_signals.h"
#include "store/block_record.h"
#include "store/control_record.h"
#include "store/list_reader.h"

using namespace klova;

namespace driver {
namespace {

enum class Which { First, Last };

// The first or the last matching line of first to last.
FoundLine MatchIn(ListReader& reader, LineMatcher& matcher, LONG first, LONG last, Which which) {
    FoundLine found;
    LONG line = first;
    const bool read = reader.ReadTexts(first, last, [&](std::string_view text) {
        if (matcher.Matches(text)) found.line = line;
        ++line;
        // Returning false ends the read. A forward search stops at its first match; a backward one
        // reads on, each match replacing the one before, so the last stays.
        return which == Which::Last || !found.line;
    });
    // Stopped at the first match, or read to the end; else a read failed.
    found.unreadable = !read && !(which == Which::First && found.line);
    // In a backward search a match before the failure may not be the last one, so it is dropped.
    if (found.unreadable) found.line.reset();
    return found;
}

}  // namespace

LineSearch::LineSearch(HCTL control, LONG from, LineMatcher& matcher, FindDirection direction)
    : control_(control), matcher_(matcher), direction_(direction) {
    const ControlRecord* record = DerefControlRecord(control);
    if (record != nullptr) count_ = ListReader(*record).LineCount();
    // An empty list or a control without a record is over at once, with no line found and nothing
    // marked unreadable.
    over_ = count_ == 0;
    if (from < 0 || from >= count_) from = direction == FindDirection::Forward ? 0 : count_ - 1;
    next_ = from;
}

bool LineSearch::Step(std::chrono::steady_clock::duration budget) {
    if (over_) return true;
    const ControlRecord* record = DerefControlRecord(control_);
    if (record == nullptr) {
        over_ = true;
        return true;
    }
    // The control may have paged and grown since the last step.
    ListReader reader(*record);
    const auto until = std::chrono::steady_clock::now() + budget;
    // The count stays the one taken at the start, so lines added between steps are not looked at.
    while (looked_ < count_) {
        StopIfAsked();
        const LONG left = count_ - looked_;
        FoundLine found;
        if (direction_ == FindDirection::Forward) {
            // If a block held 10 lines, next_ = 25 would give blockLast = 29; in a list of 28
            // lines the read then ends at 27 and next_ wraps to 0.
            const LONG blockLast = next_ - next_ % LINES_PER_BLOCK + LINES_PER_BLOCK - 1;
            const LONG last = std::min({count_ - 1, blockLast, next_ + left - 1});
            found = MatchIn(reader, matcher_, next_, last, Which::First);
            looked_ += last - next_ + 1;
            next_ = last + 1 == count_ ? 0 : last + 1;
        } else {
            // The mirror of the forward case: down to the block's first line, but no further than
            // the lines left.
            const LONG first = std::max({LONG{0}, next_ - next_ % LINES_PER_BLOCK, next_ - left + 1});
            found = MatchIn(reader, matcher_, first, next_, Which::Last);
            looked_ += next_ - first + 1;
            next_ = first == 0 ? count_ - 1 : first - 1;
        }
        if (found.line || found.unreadable) {
            result_ = found;
            over_ = true;
            return true;
        }
        // The clock is read only after a block, so even a budget of zero makes progress.
        if (looked_ < count_ && std::chrono::steady_clock::now() >= until) return false;
    }
    over_ = true;
    return true;
}

double LineSearch::Share() const {
    return count_ == 0 ? 1.0 : static_cast<double>(looked_) / static_cast<double>(count_);
}

}  // namespace driver
