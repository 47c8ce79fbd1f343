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
            return (lines / 2 / LINES_PER_BLOCK + 1) * LINES_PER_BLOCK - RunModeControl::PAGE_ROWS / 2;
    }
    return 0;
}

RunModeControl* FormOrSkip(benchmark::State& state) {
    RunModeControl* form = SharedForm(static_cast<LONG>(state.range(0)));
    if (form == nullptr) state.SkipWithError("the control refused lines");
    return form;
}

void ReportPage(benchmark::State& state, const RunModeControl& form, const ListFileReads& reads) {
    state.counters["block_reads"] = PerIteration(static_cast<double>(reads.blocks));
    state.counters["text_reads"] = PerIteration(static_cast<double>(reads.texts));
    state.counters["visible_rows"] = form.Record().VisibleRows;
    state.counters["top_index"] = form.Record().TopIndex;
}

// TopIndex set to the middle line: the control scrolls there and paints.
void BM_JumpToMiddle(benchmark::State& state) {
    RunModeControl* form = FormOrSkip(state);
    if (form == nullptr) return;
    const LONG lines = static_cast<LONG>(state.range(0));
    const WORD topIndex = form->Property("TopIndex");
    driver::CountingFileSystem files;
    ListFileReads reads;
    for (auto _ : state) {
        form->SetProperty(topIndex, 0);
        TimeIteration(state, files, reads, [&] { form->SetProperty(topIndex, lines / 2); });
    }
    ReportPage(state, *form, reads);
}

// Ctrl+End from the first line: the caret goes to the last line, the page follows, the control paints.
void BM_CtrlEnd(benchmark::State& state) {
    RunModeControl* form = FormOrSkip(state);
    if (form == nullptr) return;
    driver::CountingFileSystem files;
    ListFileReads reads;
    for (auto _ : state) {
        form->KeyDown(VK_HOME, true);
        TimeIteration(state, files, reads, [&] { form->KeyDown(VK_END, true); });
    }
    ReportPage(state, *form, reads);
    state.counters["list_index"] = form->Record().ListIndex;
}

// One full paint of the page, as WM_PAINT asks for it.
void BM_Paint(benchmark::State& state) {
    RunModeControl* form = FormOrSkip(state);
    if (form == nullptr) return;
    const auto page = static_cast<Page>(state.range(1));
    form->SetProperty("TopIndex", TopIndexOf(page, static_cast<LONG>(state.range(0))));
    driver::CountingFileSystem files;
    ListFileReads reads;
    for (auto _ : state) {
        TimeIteration(state, files, reads, [&] { form->Paint(); });
    }
    ReportPage(state, *form, reads);
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Apply(AtEveryListSize)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

void Pages(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"lines", "page"})->UseManualTime()->Unit(benchmark::kMicrosecond);
    for (LONG lines : LIST_SIZES) {
        for (int page : {TOP, MIDDLE, ACROSS_BLOCKS}) {
            // A shorter list has no page across blocks below its last page.
            if (page != ACROSS_BLOCKS || lines >= 3 * LINES_PER_BLOCK) benchmark->Args({lines, page});
        }
    }
}

BENCHMARK(BM_JumpToMiddle)->Apply(Sizes);
BENCHMARK(BM_CtrlEnd)->Apply(Sizes);
BENCHMARK(BM_Paint)->Apply(Pages);

}  // namespace
}  // namespace bench
