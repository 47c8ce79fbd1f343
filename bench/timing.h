// Timing one operation inside a benchmark whose iterations also prepare
// what they measure (they run with UseManualTime).
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

#include "driver/counting_file_system.h"
#include "run_mode_control.h"

namespace bench {

template <typename Operation>
void TimeIteration(benchmark::State& state, Operation operation) {
    const auto start = std::chrono::steady_clock::now();
    operation();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

// Reads of the list file made by the timed operations.
struct ListFileReads {
    long blocks = 0;
    long texts = 0;
};

// Times the operation and adds the reads it made to reads.
template <typename Operation>
void TimeIteration(benchmark::State& state, const driver::CountingFileSystem& files, ListFileReads& reads,
                   Operation operation) {
    const long blocksBefore = files.BlockReads();
    const long textsBefore = files.TextReads();
    TimeIteration(state, operation);
    reads.blocks += files.BlockReads() - blocksBefore;
    reads.texts += files.TextReads() - textsBefore;
}

// Runs the benchmark at every length of LIST_SIZES.
inline void AtEveryListSize(benchmark::internal::Benchmark* benchmark) {
    for (LONG lines : LIST_SIZES) benchmark->Arg(lines);
}

// A total over all iterations, reported per iteration.
inline benchmark::Counter PerIteration(double total) {
    return benchmark::Counter(total, benchmark::Counter::kAvgIterations);
}

}  // namespace bench
