// A plain click on a row in Extended mode, which clears the selected flags of
// every block of the list before it selects the clicked line, and repaints.
#include <benchmark/benchmark.h>

#include "counting_files.h"
#include "shared_form.h"
#include "timing.h"

namespace bench {
namespace {

void BM_PlainClick(benchmark::State& state) {
    KlovaForm* form = SharedForm(static_cast<LONG>(state.range(0)), EXTENDED);
    if (form == nullptr) {
        state.SkipWithError("the control refused lines");
        return;
    }
    CountingFiles files;
    long blockReads = 0;
    INT16 row = 3;
    for (auto _ : state) {
        TimeIteration(state, files, blockReads, [&] { form->ClickRow(row); });
        row = row == 3 ? 12 : 3;
    }
    state.counters["block_reads"] = PerIteration(static_cast<double>(blockReads));
    state.counters["list_index"] = form->Record().ListIndex;
}
BENCHMARK(BM_PlainClick)->Arg(FIVE_MILLION)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
