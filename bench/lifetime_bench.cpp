// The end of a long list: the Clear method, which replaces the list file with
// a new empty one, and destroying the control, which deletes the file.
#include <benchmark/benchmark.h>

#include "run_mode_control.h"
#include "shared_form.h"
#include "timing.h"

namespace bench {
namespace {

template <typename Operation>
void AfterFill(benchmark::State& state, Operation operation) {
    ReleaseSharedForm();
    for (auto _ : state) {
        RunModeControl form;
        if (!form.FillTo(static_cast<LONG>(state.range(0)))) {
            state.SkipWithError("the control refused lines");
            return;
        }
        TimeIteration(state, [&] { operation(form); });
    }
}

void BM_Clear(benchmark::State& state) {
    AfterFill(state, [&state](RunModeControl& form) {
        form.Clear();
        if (form.Record().ListCount != 0) state.SkipWithError("Clear left lines");
    });
}

void BM_DestroyControl(benchmark::State& state) {
    AfterFill(state, [](RunModeControl& form) { form.DestroyControl(); });
}

BENCHMARK(BM_Clear)->Arg(FIVE_MILLION)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DestroyControl)->Arg(FIVE_MILLION)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
