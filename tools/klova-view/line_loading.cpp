/*
 * Pulls lines from the input in short timed steps and hands each to the intake, whole or in
 * pieces, which adds them to the form through the callbacks set up in the constructor. Step is
 * meant to be called again and again: it stops when its time is up, when nothing is ready or at
 * the end. The first catch-up and the end both record time and memory, and Report prints those
 * figures, so it has to wait for ReachedTheEnd().
 */
#include "line_loading.h"

#include "common/line_pieces.h"
#include "common/process_memory.h"
#include "store/lines.h"

namespace view {
namespace {

// Lines added between looks at the clock.
constexpr int LINES_PER_CLOCK_LOOK = 256;

}  // namespace

// The callbacks hold the form by reference, as input_ does the input, so both must outlive this
// object.
LineLoading::LineLoading(common::InputLines& input, ViewerForm& form, bool pieces)
    : input_(input),
      intake_([&form](std::string_view line) { return form.AddLine(line); },
              [&form](INT16 code) { return form.RefusalText(code); }),
      pieces_(pieces) {}

void LineLoading::Take() {
    const std::string_view line = input_.line();
    if (!pieces_ || !common::NeedsPieces(line, MAX_LINE_BYTES)) return intake_.Take(line);
    const common::InputReader read = [this](long long position, std::size_t count, std::string& out) {
        return input_.ReadAt(position, count, out);
    };
    // Counted so that the fallback below runs only when no piece went in; otherwise part of the
    // line would be added twice.
    std::size_t pieces = 0;
    const bool whole = common::ForEachPiece(input_.LineStart(), input_.LineBytes(), common::PIECE_BYTES, read,
                                            [this, &pieces](std::string_view piece) {
                                                intake_.Take(piece);
                                                ++pieces;
                                                return true;
                                            });
    // A file that changed under us: the line as the policy has it.
    if (!whole && pieces == 0) intake_.Take(line);
}

void LineLoading::Step(std::chrono::milliseconds budget) {
    const auto until = std::chrono::steady_clock::now() + budget;
    while (!done_) {
        // The clock is read only after a batch, so even a budget of zero takes up to 256 lines,
        // and a step may overrun.
        for (int i = 0; i < LINES_PER_CLOCK_LOOK && !done_; ++i) {
            switch (input_.Next()) {
                case common::InputLines::Result::Line:
                    Take();
                    break;
                case common::InputLines::Result::NotReady:
                    // A followed file can catch up many times; only the first sets the figures
                    // here.
                    if (input_.CaughtUp() && !caughtUpOnce_) {
                        caughtUpOnce_ = true;
                        NoteTheEnd();
                    }
                    return;
                case common::InputLines::Result::End:
                    if (!input_.error().empty()) intake_.ReadFailed(input_.error());
                    done_ = true;
                    NoteTheEnd();
                    break;
            }
        }
        if (std::chrono::steady_clock::now() >= until) return;
    }
}

void LineLoading::NoteTheEnd() {
    end_ = std::chrono::steady_clock::now();
    peakKiB_ = common::PeakResidentKiB();
}

LoadProgress LineLoading::Progress() const {
    const std::optional<long long> total = input_.TotalBytes();
    if (!total) return {};
    // An empty input counts as fully read, which also avoids dividing zero by zero.
    if (*total == 0) return {1.0};
    return {static_cast<double>(input_.BytesRead()) / static_cast<double>(*total)};
}

void LineLoading::Report(std::FILE* out) const {
    const double seconds = std::chrono::duration<double>(end_ - start_).count();
    std::fprintf(out, "klova-view: %ld lines in %.1f s, peak memory %ld KiB when loaded\n", intake_.Added(), seconds,
                 peakKiB_);
    if (!intake_.Complete()) std::fprintf(out, "klova-view: %s\n", intake_.Notice().c_str());
}

}  // namespace view
