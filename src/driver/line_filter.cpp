/*
 * Hands the source control's matching lines to add_ in steps, each prefixed with its number so
 * that SourceLineOf can lead back to it. Step returns true while lines remain; false means the
 * end, a failed read (unreadable_) or a refusal by add_ (refusal_).
 */
#include "driver/line_filter.h"

#include <algorithm>
#include <vector>

#include "store/control_record.h"
#include "store/lines.h"
#include "store/list_reader.h"

namespace driver {

std::string FilteredText(LONG line, std::string_view text) {
    std::string filtered = std::to_string(line + 1);
    filtered += '\t';
    filtered.append(text.substr(0, MAX_LINE_BYTES - std::min(filtered.size(), MAX_LINE_BYTES)));
    return filtered;
}

std::optional<LONG> SourceLineOf(std::string_view filteredText) {
    LONG number = 0;
    std::size_t i = 0;
    for (; i < filteredText.size() && filteredText[i] >= '0' && filteredText[i] <= '9' && i < 10; ++i)
        number = number * 10 + (filteredText[i] - '0');
    if (i == 0 || i >= filteredText.size() || filteredText[i] != '\t' || number < 1) return std::nullopt;
    return number - 1;
}

LineFilter::LineFilter(HCTL source, std::unique_ptr<LineMatcher> matcher, std::function<INT16(std::string_view)> add)
    : source_(source), matcher_(std::move(matcher)), add_(std::move(add)) {
    const ControlRecord* record = DerefControlRecord(source_);
    // Taken once, so lines added to the source later are not filtered.
    lines_ = record == nullptr ? 0 : ListReader(*record).LineCount();
    done_ = lines_ == 0;
}

bool LineFilter::Step(LONG lines) {
    if (done_) return false;
    // With 10 lines, next_ at 8 and a step of 4, last is 9 and next_ becomes 10, which ends the
    // filter. A step below 1 counts as 1.
    const LONG last = std::min(lines_ - 1, next_ + std::max<LONG>(lines, 1) - 1);
    // The matches of the step are read first and added after, as adding may
    // move what the reader was made from.
    std::vector<std::string> matches;
    const ControlRecord* record = DerefControlRecord(source_);
    bool read = false;
    if (record != nullptr) {
        ListReader reader(*record);
        LONG line = next_;
        read = reader.ReadTexts(next_, last, [&](std::string_view text) {
            if (matcher_->Matches(text)) matches.push_back(FilteredText(line, text));
            ++line;
            return true;
        });
    }
    // Matches found before a read failed are dropped, not added.
    if (!read) {
        unreadable_ = true;
        done_ = true;
        return false;
    }
    for (const std::string& match : matches) {
        refusal_ = add_(match);
        if (refusal_ != 0) {
            done_ = true;
            return false;
        }
        ++matched_;
    }
    next_ = last + 1;
    done_ = next_ >= lines_;
    return !done_;
}

}  // namespace driver
