// Filling one control with N sample lines through the ADDLINE export: lines
// per second, the store's system calls per line, the list file's size, and the
// process's peak resident memory at 0, 1,000,000 and N lines, which must not
// grow with the lines. Run it in a process of its own: the peaks are the
// process's.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "driver/counting_file_system.h"
#include "peers/peer_kit.h"
#include "run_mode_control.h"
#include "shared_form.h"
#include "timing.h"

namespace bench {
namespace {

void BM_Fill(benchmark::State& state) {
    ReleaseSharedForm();
    const auto lines = static_cast<LONG>(state.range(0));
    const LONG sampled = std::min(lines, ONE_MILLION);
    for (auto _ : state) {
        RunModeControl form;
        driver::CountingFileSystem files;  // after the form: its platform installs the list file's calls
        const double peakAtStart = static_cast<double>(peer::PeakResidentKiB());
        files.Restart();
        double peakAtSample = 0;
        LONG refused = 0;
        TimeIteration(state, [&] {
            refused = form.AppendSampleLines(0, sampled);
            peakAtSample = static_cast<double>(peer::PeakResidentKiB());
            refused += form.AppendSampleLines(sampled, lines);
        });
        const double fileBytes = static_cast<double>(form.ListFileBytes());
        if (refused != 0 || form.Record().ListCount != lines) {
            state.SkipWithError("the control refused lines");
            break;
        }
        state.counters["lines_per_second"] = benchmark::Counter(lines, benchmark::Counter::kIsRate);
        state.counters["syscalls_per_line"] = static_cast<double>(files.CallCount()) / lines;
        state.counters["list_file_bytes"] = fileBytes;
        state.counters["peak_KiB_at_0"] = peakAtStart;
        state.counters["peak_KiB_at_1M"] = peakAtSample;
        state.counters["peak_KiB_at_N"] = static_cast<double>(peer::PeakResidentKiB());
    }
}
BENCHMARK(BM_Fill)->Apply(AtEveryListSize)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
