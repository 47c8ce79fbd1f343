/*
 * Runs a fixed script of actions against three controls and reports what each step cost and left
 * behind. RunDemo makes the output folder, fills the first control from a file or with generated
 * lines, and works on it with keys, clicks and a property before it turns to the other two. The
 * step lambda times each action, saves a picture and appends a row for the closing table. The
 * order matters, as later steps act on the selection and position that earlier ones left. The
 * intake kept from the fill decides the exit status.
 */
#include "demo_steps.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "common/input_lines.h"
#include "common/line_intake.h"
#include "common/process_memory.h"
#include "common/progress.h"
#include "common/sample_lines.h"
#include "demo_form.h"
#include "driver/stop_signals.h"
#include "selection/selection_modes.h"
#include "store/lines.h"

namespace demo {
namespace {

constexpr LONG THREE_D_LINES = 300;

// One line of the table. The step lambda fills it after the action, except for refused, which
// RunDemo sets for the fill alone.
struct StepRow {
    std::string name;
    std::string control;
    double milliseconds = 0;
    Snapshot look;
    // The peak of the whole process up to this step, not the step's own use; -1 when it cannot be
    // read.
    long peakKiB = 0;
    std::string screenshot;
    long refused = 0;  // lines not loaded
};

// Fills the control from the file, by the tools' policy for lines it cannot
// hold, or with generated lines; nothing when the file cannot be read.
std::optional<common::LineIntake> Fill(DemoForm& form, HCTL control, const DemoOptions& options) {
    // Lines can be taken only while Fill runs, since the callback refers to its parameter; the
    // caller reads just the counts and the notice.
    common::LineIntake intake([&](std::string_view line) { return form.AddLine(control, line); },
                              [&](INT16 code) { return form.RefusalText(code); });
    if (options.file) {
        std::string error;
        std::optional<common::InputLines> input = common::InputLines::Open({*options.file}, MAX_LINE_BYTES, error);
        if (!input) {
            std::fprintf(stderr, "klova-demo: %s\n", error.c_str());
            return std::nullopt;
        }
        input->WaitForInput();
        const long total = static_cast<long>(input->TotalBytes().value_or(0));
        common::Progress progress(stderr, "loading", total, "bytes");
        for (;;) {
            const common::InputLines::Result got = input->Next();
            if (got == common::InputLines::Result::End) break;
            // A result that is neither a line nor the end hands nothing over, but the round still
            // checks for a stop and moves the progress on.
            if (got == common::InputLines::Result::Line) intake.Take(input->line());
            driver::StopIfAsked();
            progress.Update(static_cast<long>(std::min<long long>(input->BytesRead(), total)));
        }
        // Lines loaded before reading broke off stay in the list; the reason alone makes the
        // intake incomplete, even with no line refused.
        if (!input->error().empty()) intake.ReadFailed(input->error());
        progress.Finish(static_cast<long>(input->BytesRead()));
        return intake;
    }
    common::Progress progress(stderr, "filling", options.lines);
    for (long i = 0; i < options.lines; ++i) {
        intake.Take(common::SampleLine(i));
        if ((i & 0x3FF) == 0) progress.Update(i);
    }
    progress.Finish(options.lines);
    return intake;
}

std::string ThreeDLine(LONG i) {
    static const char* const kinds[] = {"report", "invoice", "letter", "sheet"};
    char line[160];
    std::snprintf(line, sizeof line, "%s-%03d\t%6d KB\t2026-12-%02d\tdocument number %d, a line long enough to scroll",
                  kinds[i % 4], static_cast<int>(i), static_cast<int>(17 * i % 9000), static_cast<int>(1 + i % 28),
                  static_cast<int>(i));
    return line;
}

void PrintTable(const std::vector<StepRow>& rows) {
    std::printf("\n%-28s %-7s %10s %10s %8s %9s %9s  %-18s %14s %10s\n", "step", "control", "time ms", "ListCount",
                "refused", "TopIndex", "ListIndex", "selected", "list file", "peak KiB");
    for (const StepRow& r : rows)
        std::printf("%-28s %-7s %10.1f %10d %8ld %9d %9d  %-18s %14lld %10ld\n", r.name.c_str(), r.control.c_str(),
                    r.milliseconds, r.look.listCount, r.refused, r.look.topIndex, r.look.listIndex,
                    r.look.selected.c_str(), r.look.fileBytes, r.peakKiB);
}

}  // namespace

int RunDemo(const DemoOptions& options) {
    namespace fs = std::filesystem;
    std::error_code made;
    fs::create_directories(options.outDirectory, made);
    // A folder that exists already is no error, and pictures of the same number from an earlier
    // run are written over.
    if (made) {
        std::fprintf(stderr, "klova-demo: cannot make %s: %s\n", options.outDirectory.c_str(), made.message().c_str());
        return 1;
    }

    DemoForm form(660, 380);
    std::vector<StepRow> rows;
    int shot = 0;
    auto step = [&](const std::string& name, HCTL control, const char* controlName, const std::function<void()>& act) {
        driver::StopIfAsked();
        // Only the action lies between the two clock readings; the picture, the snapshot and the
        // memory figure come later and do not count in its time.
        auto start = std::chrono::steady_clock::now();
        act();
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        char file[32];
        std::snprintf(file, sizeof file, "%02d.png", ++shot);
        std::string path = (fs::path(options.outDirectory) / file).string();
        // A failed picture leaves a note in the row and does not stop the run.
        if (!form.Screenshot(path)) path = "(no screenshot)";
        rows.push_back({name, controlName, ms, form.Look(control), common::PeakResidentKiB(), path});
    };

    HCTL list = form.Create(2, "Klova1", RECT{10, 10, 310, 332}, {{"MultiSelect", LONG{MULTISELECT_EXTENDED}}});
    // Kept outside the lambda because the later steps and the exit status need the counts.
    std::optional<common::LineIntake> filled;
    step("fill", list, "Klova1", [&] {
        filled = Fill(form, list, options);
        form.Paint(list);
    });
    // Fill answers nothing only when the file could not be opened, and has then printed why, so
    // the run ends without a table.
    if (!filled) return 1;
    // The step has just appended its row, so the last one is the fill's.
    rows.back().refused = filled->NotLoaded();
    step("Ctrl+End", list, "Klova1", [&] { form.Key(list, VK_END, true); });
    step("Page Up", list, "Klova1", [&] { form.Key(list, VK_PRIOR); });
    step("click row 3", list, "Klova1", [&] { form.ClickRow(list, 3); });
    step("Shift+click row 12", list, "Klova1", [&] { form.ClickRow(list, 12, true); });
    // Half of the lines the control took, not of those offered, so refused lines cannot push the
    // index past the list: 1000 added gives 500.
    step("TopIndex = half the list", list, "Klova1", [&] { form.SetProperty(list, "TopIndex", filled->Added() / 2); });

    // HScroll is given -1, which is True in Basic.
    HCTL threeD = form.Create(2, "Klova2", RECT{320, 10, 650, 212},
                              {{"ListStyle", LONG{1}},
                               {"HScroll", LONG{-1}},
                               {"Tabs", std::string("12, 22, 34")},
                               {"BackColor", LONG{RGB(192, 192, 192)}}});
    step("Three D, tabs, selection", threeD, "Klova2", [&] {
        for (LONG i = 0; i < THREE_D_LINES; ++i) form.AddLine(threeD, ThreeDLine(i));
        // Painted inside the step, so its time covers drawing the lines as well as adding them.
        form.Paint(threeD);
        form.ClickRow(threeD, 2);
    });
    step("scroll right", threeD, "Klova2", [&] { form.HScroll(threeD, SB_PAGERIGHT); });

    // Created with mode 1 where the other two have mode 2; it gets no lines, and its step only
    // paints it.
    HCTL design = form.Create(1, "Klova3", RECT{320, 222, 650, 332}, {});
    step("design-mode control", design, "Klova3", [&] { form.Paint(design); });

    PrintTable(rows);
    // The notice goes to both outputs: it stays with the table when standard output is redirected,
    // and still shows on the error output.
    if (!filled->Complete()) {
        std::printf("\n%s\n", filled->Notice().c_str());
        std::fprintf(stderr, "klova-demo: %s\n", filled->Notice().c_str());
    }
    std::printf("\nscreenshots: %s\n", options.outDirectory.c_str());
    for (const StepRow& r : rows) std::printf("  %-28s %s\n", r.name.c_str(), r.screenshot.c_str());
    // An incomplete load still runs every step and prints the table; only the status tells a
    // calling script of it.
    return filled->Complete() ? 0 : common::NOT_ALL_LOADED;
}

}  // namespace demo
