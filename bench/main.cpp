// The benchmarks' main: Google Benchmark's own, and the shared control
// destroyed while the platform it lives on is still there, so that its list
// file is deleted.
#include <benchmark/benchmark.h>

#include "shared_form.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    bench::ReleaseSharedForm();
    benchmark::Shutdown();
    return 0;
}
