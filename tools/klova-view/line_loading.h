// Feeds the input's lines to the control in batches between events, and
// keeps count of how far it got and what it had to leave out.
#pragma once

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "line_reader.h"
#include "load_progress.h"
#include "viewer_form.h"

namespace view {

class LineLoading {
public:
    LineLoading(LineReader& reader, ViewerForm& form);

    // Adds lines for about the given time, or until nothing is ready to read.
    void Step(std::chrono::milliseconds budget);
    bool Done() const { return done_; }
    // How much of the input is in.
    LoadProgress Progress() const;
    // A line on what was loaded, how fast, and what was left out.
    void Report(std::FILE* out) const;

private:
    void Stop(std::string why);

    LineReader& reader_;
    ViewerForm& form_;
    bool done_ = false;
    long added_ = 0;
    long tooLong_ = 0;
    std::string stopReason_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point end_;
};

}  // namespace view
