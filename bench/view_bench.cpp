// What a user sees after a long list is filled: a jump to its middle through
// the TopIndex property, Ctrl+End, and a full paint of the 40-row page at the
// top, in the middle and across a block boundary, with the block reads each
// costs. Each jump starts from the top of the list, so its block is read.
#include <benchmark/benchmark.h>

#include "driver/counting_file_system.h"
#include "shared_form.h"
#include "store/block_record.h"
#include "timing.h"

namespace bench {
namespace {

enum Page : int { TOP, MIDDLE, ACROSS_BLOCKS };

LONG TopIndexOf(Page page, LONG lines) {
    switch (page) {
        case TOP:
            return 0;
        case MIDDLE:
            return lines / 2;
        case ACROSS_BLOCKS:
            // The first half of the page in one block, the second in the next.
            return (lines / 2 / LINES_PER_BLOCK + 1) * LINES_PER_BLOCK - KlovaForm::PAGE_ROWS / 2;
    }
    return 0;
}

KlovaForm* FormOrSkip(benchmark::State& state) {
    KlovaForm* form = SharedForm(static_cast<LONG>(state.range(0)));
    if (form == nullptr) state.SkipWithError("the control refused lines");
    return form;
}

void ReportPage(benchmark::State& state, const KlovaForm& form, long blockReads) {
    state.counters["block_reads"] = PerIteration(static_cast<double>(blockReads));
    state.counters["visible_rows"] = form.Record().VisibleRows;
    state.counters["top_index"] = form.Record().TopIndex;
}

// TopIndex set to the middle line: the control scrolls there and paints.
void BM_JumpToMiddle(benchmark::State& state) {
    KlovaForm* form = FormOrSkip(state);
    if (form == nullptr) return;
    const LONG lines = static_cast<LONG>(state.range(0));
    driver::CountingFileSystem files;
    long blockReads = 0;
    for (auto _ : state) {
        form->SetProperty("TopIndex", 0);
        TimeIteration(state, files, blockReads, [&] { form->SetProperty("TopIndex", lines / 2); });
    }
    ReportPage(state, *form, blockReads);
}

// Ctrl+End from the first line: the caret goes to the last line, the page follows, the control paints.
void BM_CtrlEnd(benchmark::State& state) {
    KlovaForm* form = FormOrSkip(state);
    if (form == nullptr) return;
    driver::CountingFileSystem files;
    long blockReads = 0;
    for (auto _ : state) {
        form->KeyDown(VK_HOME, true);
        TimeIteration(state, files, blockReads, [&] { form->KeyDown(VK_END, true); });
    }
    ReportPage(state, *form, blockReads);
    state.counters["list_index"] = form->Record().ListIndex;
}

// One full paint of the page, as WM_PAINT asks for it.
void BM_Paint(benchmark::State& state) {
    KlovaForm* form = FormOrSkip(state);
    if (form == nullptr) return;
    const auto page = static_cast<Page>(state.range(1));
    form->SetProperty("TopIndex", TopIndexOf(page, static_cast<LONG>(state.range(0))));
    driver::CountingFileSystem files;
    long blockReads = 0;
    for (auto _ : state) {
        TimeIteration(state, files, blockReads, [&] { form->Paint(); });
    }
    ReportPage(state, *form, blockReads);
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(ONE_MILLION)->Arg(FIVE_MILLION)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

void Pages(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"lines", "page"})->UseManualTime()->Unit(benchmark::kMicrosecond);
    for (LONG lines : {ONE_MILLION, FIVE_MILLION}) {
        for (int page : {TOP, MIDDLE, ACROSS_BLOCKS}) benchmark->Args({lines, page});
    }
}

BENCHMARK(BM_JumpToMiddle)->Apply(Sizes);
BENCHMARK(BM_CtrlEnd)->Apply(Sizes);
BENCHMARK(BM_Paint)->Apply(Pages);

}  // namespace
}  // namespace bench
