#include "line_loading.h"

#include "common/process_memory.h"
#include "store/lines.h"

namespace view {
namespace {

// Lines added between looks at the clock.
constexpr int LINES_PER_CLOCK_LOOK = 256;

}  // namespace

LineLoading::LineLoading(LineReader& reader, ViewerForm& form) : reader_(reader), form_(form) {}

void LineLoading::Step(std::chrono::milliseconds budget) {
    const auto until = std::chrono::steady_clock::now() + budget;
    while (!done_) {
        for (int i = 0; i < LINES_PER_CLOCK_LOOK && !done_; ++i) {
            switch (reader_.Next()) {
                case LineReader::Result::Line:
                    if (const INT16 refusal = form_.AddLine(reader_.line()); refusal != 0) {
                        Stop(form_.RefusalText(refusal));
                        break;
                    }
                    ++added_;
                    break;
                case LineReader::Result::TooLong:
                    ++tooLong_;
                    break;
                case LineReader::Result::NotReady:
                    return;
                case LineReader::Result::End:
                    Stop(reader_.error());
                    break;
            }
        }
        if (std::chrono::steady_clock::now() >= until) return;
    }
}

void LineLoading::Stop(std::string why) {
    done_ = true;
    stopReason_ = std::move(why);
    end_ = std::chrono::steady_clock::now();
}

LoadProgress LineLoading::Progress() const {
    const std::optional<long long> total = reader_.TotalBytes();
    if (!total) return {};
    if (*total == 0) return {1.0};
    return {static_cast<double>(reader_.BytesRead()) / static_cast<double>(*total)};
}

void LineLoading::Report(std::FILE* out) const {
    const double seconds = std::chrono::duration<double>(end_ - start_).count();
    std::fprintf(out, "klova-view: %ld lines in %.1f s, peak memory %ld KiB\n", added_, seconds,
                 common::PeakResidentKiB());
    if (tooLong_ > 0)
        std::fprintf(out, "klova-view: %ld lines longer than %zu bytes were left out\n", tooLong_, MAX_LINE_BYTES);
    if (!stopReason_.empty()) std::fprintf(out, "klova-view: loading stopped: %s\n", stopReason_.c_str());
}

}  // namespace view
