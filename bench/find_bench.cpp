// Finding a text in a filled list as the viewer's find does, through the
// store's reader, for a text no line holds: the whole list scanned, in
// either case (small letters) and in one case (a capital). The search rate
// counts the bytes of the lines' texts.
#include <benchmark/benchmark.h>

#include "driver/line_finding.h"
#include "peers/sample_text.h"
#include "shared_form.h"

namespace bench {
namespace {

void FindNothing(benchmark::State& state, const char* text) {
    const auto lines = static_cast<LONG>(state.range(0));
    RunModeControl* form = SharedForm(lines);
    if (form == nullptr) {
        state.SkipWithError("the control refused lines");
        return;
    }
    for (auto _ : state) {
        if (driver::FindLine(form->Control(), 0, text, driver::FindDirection::Forward).line) {
            state.SkipWithError("a line holds the text looked for");
            return;
        }
    }
    const double textBytes = static_cast<double>(lines) * static_cast<double>(SampleText::LENGTH);
    state.counters["MB_per_second"] =
        benchmark::Counter(textBytes / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["lines_per_second"] = benchmark::Counter(lines, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_FindInEitherCase(benchmark::State& state) {
    FindNothing(state, "no such text");
}

void BM_FindInOneCase(benchmark::State& state) {
    FindNothing(state, "No such text");
}

BENCHMARK(BM_FindInEitherCase)->Arg(ONE_MILLION)->Arg(FIVE_MILLION)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindInOneCase)->Arg(ONE_MILLION)->Arg(FIVE_MILLION)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
