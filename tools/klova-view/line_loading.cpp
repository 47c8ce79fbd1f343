#include "line_loading.h"

#include "common/process_memory.h"

namespace view {
namespace {

// Lines added between looks at the clock.
constexpr int LINES_PER_CLOCK_LOOK = 256;

}  // namespace

LineLoading::LineLoading(common::InputLines& input, ViewerForm& form)
    : input_(input),
      intake_([&form](std::string_view line) { return form.AddLine(line); },
              [&form](INT16 code) { return form.RefusalText(code); }) {}

void LineLoading::Step(std::chrono::milliseconds budget) {
    const auto until = std::chrono::steady_clock::now() + budget;
    while (!done_) {
        for (int i = 0; i < LINES_PER_CLOCK_LOOK && !done_; ++i) {
            switch (input_.Next()) {
                case common::InputLines::Result::Line:
                    intake_.Take(input_.line());
                    break;
                case common::InputLines::Result::NotReady:
                    return;
                case common::InputLines::Result::End:
                    if (!input_.error().empty()) intake_.ReadFailed(input_.error());
                    done_ = true;
                    end_ = std::chrono::steady_clock::now();
                    peakKiB_ = common::PeakResidentKiB();
                    break;
            }
        }
        if (std::chrono::steady_clock::now() >= until) return;
    }
}

LoadProgress LineLoading::Progress() const {
    const std::optional<long long> total = input_.TotalBytes();
    if (!total) return {};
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
