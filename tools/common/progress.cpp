/*
 * Shows how far a long job has come, with its rate and the time since construction. Construction
 * settles once whether the output is a terminal; Update then thins its calls by time for a bar, or
 * by quarters for plain lines, while Finish draws regardless. Both go through Draw, which flushes
 * so that each state shows at once.
 */
#include "common/progress.h"

#include <unistd.h>

namespace common {
namespace {

constexpr int BAR_WIDTH = 30;
constexpr auto REDRAW_INTERVAL = std::chrono::milliseconds(100);

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

}  // namespace

// A total of zero or less becomes 1, because later steps divide by it.
Progress::Progress(std::FILE* out, std::string what, long total, std::string unit)
    : out_(out),
      what_(std::move(what)),
      unit_(std::move(unit)),
      total_(total > 0 ? total : 1),
      terminal_(::isatty(::fileno(out)) != 0),
      start_(std::chrono::steady_clock::now()),
      lastDraw_(start_) {}

void Progress::Update(long done) {
    auto now = std::chrono::steady_clock::now();
    if (terminal_) {
        if (now - lastDraw_ < REDRAW_INTERVAL) return;
        lastDraw_ = now;
        Draw(done, false);
        return;
    }
    // With a total of 1000, a call with 600 gives quarter 2 and prints, and one with 700 gives 2
    // again and stays quiet. Quarter 4 is left to Finish.
    int quarter = static_cast<int>(4 * done / total_);
    if (quarter > lastQuarter_ && quarter < 4) {
        lastQuarter_ = quarter;
        Draw(done, false);
    }
}

void Progress::Finish(long done) {
    Draw(done, true);
}

void Progress::Draw(long done, bool final) {
    double elapsed = Seconds(std::chrono::steady_clock::now() - start_);
    double rate = elapsed > 0 ? done / elapsed : 0;
    int filled = static_cast<int>(BAR_WIDTH * done / total_);
    if (terminal_) {
        std::string bar(filled, '#');
        bar.append(BAR_WIDTH - filled, '.');
        std::fprintf(out_, "\r%s [%s] %3ld%% %ld %s  %.0f %s/s  %.1f s%s", what_.c_str(), bar.c_str(),
                     100 * done / total_, done, unit_.c_str(), rate, unit_.c_str(), elapsed, final ? "\n" : "");
    } else {
        std::fprintf(out_, "%s: %ld of %ld %s (%ld%%), %.0f %s/s, %.1f s\n", what_.c_str(), done, total_, unit_.c_str(),
                     100 * done / total_, rate, unit_.c_str(), elapsed);
    }
    std::fflush(out_);
}

}  // namespace common
