/*
 * Passes lines to add_ and counts those added and, by reason, those refused. Take decides, Refuse
 * counts, and Notice words the result for the user.
 */
#include "common/line_intake.h"

#include <algorithm>
#include <cstring>

#include "store/refusal.h"

using namespace klova;

namespace common {

LineIntake::LineIntake(std::function<INT16(std::string_view)> add, std::function<std::string(INT16)> refusalText)
    : add_(std::move(add)), refusalText_(std::move(refusalText)) {}

void LineIntake::Take(std::string_view line) {
    if (!endingRefusal_.empty()) return Refuse(endingRefusal_);
    // Such a line is refused without asking add_, and the lines after it are still tried.
    if (std::memchr(line.data(), '\0', line.size()) != nullptr) return Refuse(NUL_BYTE_REASON);
    const INT16 answer = add_(line);
    if (answer == 0) {
        ++added_;
        return;
    }
    const std::string reason = refusalText_(answer);
    // A line too long concerns that line alone. After another refusal by add_, every later line is
    // counted under the same reason without being tried.
    if (static_cast<WORD>(answer) != ERR_LINE_TOO_LONG) endingRefusal_ = reason;
    Refuse(reason);
}

void LineIntake::Refuse(const std::string& reason) {
    ++notLoaded_;
    // Reasons stay in the order they were first met, which is the order Notice lists them in.
    const auto known = std::find_if(reasons_.begin(), reasons_.end(),
                                    [&reason](const std::pair<std::string, long>& r) { return r.first == reason; });
    if (known != reasons_.end())
        ++known->second;
    else
        reasons_.emplace_back(reason, 1);
}

std::string LineIntake::Notice() const {
    std::string notice;
    if (notLoaded_ > 0) {
        notice = Grouped(notLoaded_) + (notLoaded_ == 1 ? " line" : " lines") + " not loaded: ";
        if (reasons_.size() == 1) {
            notice += reasons_.front().first;
        } else {
            for (std::size_t i = 0; i < reasons_.size(); ++i)
                notice += (i > 0 ? ", " : "") + reasons_[i].first + " (" + Grouped(reasons_[i].second) + ")";
        }
    }
    if (!readFailure_.empty()) notice += (notice.empty() ? "" : "; ") + readFailure_;
    return notice;
}

std::string Grouped(long number) {
    // Subtracting as unsigned also works for the lowest long, whose negation would overflow.
    const unsigned long magnitude = number < 0 ? 0UL - static_cast<unsigned long>(number) : static_cast<unsigned long>(number);
    const std::string digits = std::to_string(magnitude);
    std::string grouped = number < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where a multiple of three digits is left: 1234567 gets one before the 2 and
        // the 5.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

}  // namespace common
