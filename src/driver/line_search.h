// A find through a control's list in steps, so that a program's event loop
// can show how far it got and take a cancel between them: each step reads
// the list afresh through the store's reader, and no line is kept.
#pragma once

#include <chrono>

#include "driver/line_finding.h"

namespace driver {

class LineSearch {
public:
    // From `from` on (or back, from `from` down), round the list's end once,
    // through the lines the list has now. A `from` outside the list starts
    // at its first line (forward) or its last (backward).
    LineSearch(HCTL control, LONG from, LineMatcher& matcher, FindDirection direction);

    // Looks at lines, a block at a time, for about the budget. True when the
    // search is over, and Result() tells what came of it. Throws
    // StopRequest when a stop signal came.
    bool Step(std::chrono::steady_clock::duration budget);
    bool Over() const { return over_; }
    const FoundLine& Result() const { return result_; }
    // The share of the lines looked at, 0 to 1.
    double Share() const;

private:
    HCTL control_;
    LineMatcher& matcher_;
    FindDirection direction_;
    LONG count_ = 0;
    LONG next_ = 0;    // the next line to look at
    LONG looked_ = 0;  // lines looked at
    FoundLine result_;
    bool over_ = false;
};

}  // namespace driver
