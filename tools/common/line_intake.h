// What becomes of each input line that a tool hands to a control: the one
// policy of every tool that loads lines (klova-view, klova-demo FILE, the
// script runner's load). Klova never changes a line: a line it cannot hold
// as it is, is not loaded and is counted with the reason.
//  - A line with a NUL byte is not handed on (the control's texts end at
//    their first zero, so it would be held cut short).
//  - A line the control refuses by itself (longer than it takes) is counted
//    with the host's text for the refusal, and the next lines go on.
//  - A refusal of the list (full, its file cannot be written or opened)
//    ends the adding: the rest of the input is counted with the same text,
//    so the list keeps the input's order with no gaps.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "view/win16.h"

namespace common {

// Exit status of a tool whose run went to its end without loading every
// line of its input (a line refused, or the input unreadable part way).
constexpr int NOT_ALL_LOADED = 4;

// The reason given for a line with a NUL byte.
inline constexpr const char* NUL_BYTE_REASON = "Line Holds a NUL Byte";

class LineIntake {
public:
    // add hands a line to the control and answers 0 or the code of its
    // refusal; refusalText gives the host's text for a code.
    LineIntake(std::function<INT16(std::string_view)> add, std::function<std::string(INT16)> refusalText);

    void Take(std::string_view line);
    // The input could not be read to its end: why.
    void ReadFailed(std::string why) { readFailure_ = std::move(why); }

    long Added() const { return added_; }
    long NotLoaded() const { return notLoaded_; }
    bool Complete() const { return notLoaded_ == 0 && readFailure_.empty(); }
    // "1,000,000 lines not loaded: List Is Full", with the count of each
    // reason when there are several, and why reading stopped; "" when every
    // line was loaded.
    std::string Notice() const;

private:
    void Refuse(const std::string& reason);

    std::function<INT16(std::string_view)> add_;
    std::function<std::string(INT16)> refusalText_;
    long added_ = 0;
    long notLoaded_ = 0;
    std::vector<std::pair<std::string, long>> reasons_;  // in the order first met
    std::string endingRefusal_;                          // the refusal of the list that ended the adding
    std::string readFailure_;
};

// 1234567 as "1,234,567".
std::string Grouped(long number);

}  // namespace common
