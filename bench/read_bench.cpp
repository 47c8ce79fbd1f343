// Reading lines back as a Basic program does: ListIndex set, then the List
// property read; 10,000 lines at random (the same lines the peers read) and
// 10,000 in a row from the middle. Every text read is checked afterwards.
#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

#include "driver/counting_file_system.h"
#include "peers/peer_kit.h"
#include "peers/sample_text.h"
#include "shared_form.h"
#include "timing.h"

namespace bench {
namespace {

// From the middle on, and on from the first line where a short list ends.
std::vector<long> SequentialLines(LONG lines) {
    std::vector<long> picked(peer::RANDOM_READS);
    std::iota(picked.begin(), picked.end(), lines / 2);
    for (long& line : picked) line %= lines;
    return picked;
}

void ReadLines(benchmark::State& state, const std::vector<long>& picked) {
    RunModeControl* form = SharedForm(static_cast<LONG>(state.range(0)));
    if (form == nullptr) {
        state.SkipWithError("the control refused lines");
        return;
    }
    const WORD listIndex = form->Property("ListIndex");
    driver::CountingFileSystem files;
    std::size_t characters = 0;
    for (auto _ : state) {
        for (long line : picked) {
            form->SetProperty(listIndex, static_cast<LONG>(line));
            characters += form->ListText().size();
        }
    }
    const double reads = static_cast<double>(state.iterations()) * static_cast<double>(picked.size());
    state.counters["block_reads"] = static_cast<double>(files.BlockReads()) / reads;
    state.counters["text_reads"] = static_cast<double>(files.TextReads()) / reads;
    state.counters["writes"] = static_cast<double>(files.calls[driver::CountingFileSystem::Call::Write]) / reads;
    benchmark::DoNotOptimize(characters);
    for (long line : picked) {
        form->SetProperty(listIndex, static_cast<LONG>(line));
        if (form->ListText() != SampleText(line).Text()) {
            state.SkipWithError("a line read back differs from the line appended");
            return;
        }
    }
    state.counters["read_seconds"] =
        benchmark::Counter(static_cast<double>(picked.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_RandomList(benchmark::State& state) {
    ReadLines(state, peer::RandomLines(static_cast<long>(state.range(0))));
}

void BM_SequentialList(benchmark::State& state) {
    ReadLines(state, SequentialLines(static_cast<LONG>(state.range(0))));
}

BENCHMARK(BM_RandomList)->Apply(AtEveryListSize)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SequentialList)->Apply(AtEveryListSize)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
