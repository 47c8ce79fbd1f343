// Progress of a long fill: a bar redrawn in place on a terminal, or a few
// plain lines when the output is not one.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

namespace common {

class Progress {
public:
    // Counts what the total counts: "lines", or "bytes" of a file read.
    Progress(std::FILE* out, std::string what, long total, std::string unit = "lines");
    // Call as often as you like; it redraws at most a few times a second.
    void Update(long done);
    void Finish(long done);

private:
    void Draw(long done, bool final);

    std::FILE* out_;
    std::string what_;
    std::string unit_;
    long total_;
    bool terminal_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point lastDraw_;
    int lastQuarter_ = 0;
};

}  // namespace common
