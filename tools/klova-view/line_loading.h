// Feeds the input's lines to the control in batches between events, by the
// tools' one policy for lines it cannot hold, and keeps count of how far it
// got and what it did not load.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

#include "common/input_lines.h"
#include "common/line_intake.h"
#include "load_progress.h"
#include "viewer_form.h"

namespace view {

class LineLoading {
public:
    // With pieces, a line the control cannot hold as it is goes in as pieces.
    LineLoading(common::InputLines& input, ViewerForm& form, bool pieces);

    // Adds lines for about the given time, or until nothing is ready to read.
    void Step(std::chrono::milliseconds budget);
    bool Done() const { return done_; }
    // Following a file: every line written to it so far is in.
    bool CaughtUp() const { return input_.CaughtUp(); }
    // Done, or caught up with a file followed for the first time: when the
    // report is due.
    bool ReachedTheEnd() const { return done_ || caughtUpOnce_; }
    // How much of the input is in.
    LoadProgress Progress() const;
    // Every line of the input is in the list.
    bool Complete() const { return intake_.Complete(); }
    // What was not loaded and why ("1,000,000 lines not loaded: List Is
    // Full"); "" while every line read so far is in.
    std::string Notice() const { return intake_.Notice(); }
    // A line on what was loaded, how fast, the memory then, and what was not loaded.
    void Report(std::FILE* out) const;

private:
    void NoteTheEnd();
    void Take();

    common::InputLines& input_;
    common::LineIntake intake_;
    bool pieces_;
    bool done_ = false;
    bool caughtUpOnce_ = false;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point end_;
    long peakKiB_ = 0;  // when loading ended
};

}  // namespace view
