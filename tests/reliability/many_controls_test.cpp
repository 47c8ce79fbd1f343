// One hundred run-mode controls on one form, filled, read and selected in
// turns: each keeps its own lines, list file, caret and selection, whatever
// the others do in between. The library-wide values are shared by
// definition, so the controls share a font and a width, which is all that
// those values carry from one control to the next; their heights and
// selection modes differ, so that a value that crossed would show.
#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <set>

#include "driver/input.h"
#include "driver/list_reading.h"
#include "driver/platform_resources.h"
#include "reliability/reliability_fixture.h"
#include "store/block_record.h"
#include "store/library_values.h"

using namespace klova;

namespace reliability_test {
namespace {

using driver::LineRange;
using driver::Modifiers;

constexpr int CONTROLS = 100;
constexpr LONG LINES_EACH = 50'000;
constexpr LONG TURN_LINES = 1000;
constexpr int HEIGHTS = 5;
// Far more than a row of the system font apart, so that each height shows another number of rows.
constexpr INT16 HEIGHT_STEP = 40;
constexpr INT16 LEAST_HEIGHT = 100;
constexpr unsigned DESTRUCTION_SEED = 15;

std::string TextOf(int control, LONG line) {
    return "control " + std::to_string(control) + " line " + std::to_string(line);
}

class ManyControls : public ReliabilityTest {
protected:
    static WORD ModeOf(int i) { return static_cast<WORD>(i % 3); }
    // The line each control's clicks start from, and how far its keys then move the caret.
    static LONG FirstLine(int i) { return i % 4; }
    static LONG Steps(int i) { return 1 + i % 3; }

    void CreateAll() {
        for (int i = 0; i < CONTROLS; ++i) {
            const driver::Placement where{static_cast<INT16>(i % 10 * 46), static_cast<INT16>(i / 10 * 34), 120,
                                  static_cast<INT16>(LEAST_HEIGHT + i % HEIGHTS * HEIGHT_STEP)};
            const driver::ControlCreation made =
                klova_.Create(MODE_RUN, "", where, {{"MultiSelect", LONG{ModeOf(i)}}});
            ASSERT_EQ(made.answer, 0) << "control " << i;
            controls_.push_back(made.control);
        }
    }

    void FillInTurns() {
        for (LONG first = 0; first < LINES_EACH; first += TURN_LINES) {
            for (int i = 0; i < CONTROLS; ++i) {
                const HWND window = Window(controls_[i]);
                for (LONG line = first; line < first + TURN_LINES; ++line)
                    ASSERT_EQ(klova_.AddLine(window, TextOf(i, line)), 0) << "control " << i << " line " << line;
            }
        }
    }

    // One step of every control's selection, control after control.
    template <typename Step>
    void EachInTurn(Step step) {
        for (int i = 0; i < CONTROLS; ++i) step(i, Window(controls_[i]));
    }

    // None: the caret's line alone, ending on the last line. Simple: the two
    // toggled lines. Extended: the click's line to the caret.
    static std::vector<LineRange> ExpectedSelection(int i) {
        const LONG first = FirstLine(i);
        const LONG caret = first + Steps(i);
        switch (ModeOf(i)) {
            case 0:
                return {{LINES_EACH - 1, LINES_EACH - 1}};
            case 1:
                return {{first, first}, {caret, caret}};
            default:
                return {{first, caret}};
        }
    }
    static LONG ExpectedCaret(int i) { return ModeOf(i) == 0 ? LINES_EACH - 1 : FirstLine(i) + Steps(i); }

    std::vector<HCTL> controls_;
};

TEST_F(ManyControls, AHundredControlsOfFiftyThousandLinesKeepTheirOwnLinesAndSelectionsAndLeaveNothing) {
    const driver::PlatformResources before = driver::CountPlatformResources(host_);
    CreateAll();
    if (HasFatalFailure()) return;
    FillInTurns();
    if (HasFatalFailure()) return;

    // Every line of every control through its list file, and a spread of
    // lines through the List property, taken control after control so that
    // each read pages another control's blocks in between.
    std::set<std::string> files;
    for (int i = 0; i < CONTROLS; ++i) {
        std::vector<std::string> texts;
        ASSERT_EQ(ControlInvariantViolations(controls_[i], &texts), std::vector<std::string>{}) << "control " << i;
        ASSERT_EQ(texts.size(), static_cast<std::size_t>(LINES_EACH)) << "control " << i;
        for (LONG line = 0; line < LINES_EACH; ++line)
            ASSERT_EQ(texts[line], TextOf(i, line)) << "control " << i;
        files.insert(Record(controls_[i]).TempFileName);
    }
    EXPECT_EQ(files.size(), static_cast<std::size_t>(CONTROLS)) << "each control has a list file of its own";
    EXPECT_EQ(directory_.Files().size(), static_cast<std::size_t>(CONTROLS));
    for (LONG line = 0; line < LINES_EACH; line += 997) {
        for (LONG read : {line, line / LINES_PER_BLOCK * LINES_PER_BLOCK}) {
            for (int i = 0; i < CONTROLS; ++i) {
                const ReadBack got = ListOf(controls_[i], read);
                ASSERT_EQ(got.error, 0) << "control " << i << " line " << read;
                ASSERT_EQ(got.text, TextOf(i, read)) << "control " << i;
            }
        }
    }

    // The selections, a step of every control at a time: a click on the
    // control's first line, then its keys.
    EachInTurn([&](int i, HWND window) {
        ASSERT_EQ(Set(controls_[i], "TopIndex", 0), 0);
        driver::SendMouse(window, WM_LBUTTONDOWN, driver::RowMiddle(Record(controls_[i]), FirstLine(i)));
        driver::SendMouse(window, WM_LBUTTONUP, driver::RowMiddle(Record(controls_[i]), FirstLine(i)));
    });
    for (LONG step = 0; step < 3; ++step) {
        EachInTurn([&](int i, HWND window) {
            if (step < Steps(i)) driver::PressKey(window, VK_DOWN, Modifiers{.shift = ModeOf(i) == 2});
        });
    }
    EachInTurn([&](int i, HWND window) {
        if (ModeOf(i) == 1) driver::PressKey(window, VK_SPACE);
        if (ModeOf(i) == 0) driver::PressKey(window, VK_END);
    });

    std::map<int, std::set<INT16>> rowsByHeight;
    for (int i = 0; i < CONTROLS; ++i) {
        const HCTL control = controls_[i];
        EXPECT_EQ(driver::FormatRanges(driver::SelectedRanges(control)), driver::FormatRanges(ExpectedSelection(i)))
            << "control " << i;
        // Copies: a packed field cannot be bound to a reference.
        const ControlRecord& record = Record(control);
        const LONG caret = record.ListIndex;
        const LONG count = record.ListCount;
        const LONG top = record.TopIndex;
        const INT16 rows = record.VisibleRows;
        EXPECT_EQ(caret, ExpectedCaret(i)) << "control " << i;
        EXPECT_EQ(count, LINES_EACH) << "control " << i;
        // The caret is kept on the last whole row at most.
        EXPECT_EQ(top, std::max<LONG>(0, ExpectedCaret(i) - rows + 1)) << "control " << i;
        rowsByHeight[i % HEIGHTS].insert(rows);
        EXPECT_EQ(ControlInvariantViolations(control), std::vector<std::string>{}) << "control " << i;
    }
    // Each control's rows are its own height's: one count per height, a different one for each.
    std::set<INT16> counts;
    for (const auto& [height, rows] : rowsByHeight) {
        EXPECT_EQ(rows.size(), 1u) << "height " << height;
        counts.insert(rows.begin(), rows.end());
    }
    EXPECT_EQ(counts.size(), static_cast<std::size_t>(HEIGHTS));
    EXPECT_EQ(RecordedHostMode, MODE_RUN);

    // Destroyed in a random order: each takes its own list file and no other.
    std::vector<int> order(CONTROLS);
    for (int i = 0; i < CONTROLS; ++i) order[i] = i;
    std::shuffle(order.begin(), order.end(), std::mt19937(DESTRUCTION_SEED));
    std::set<std::string> left = files;
    for (int i : order) {
        const std::string file = Record(controls_[i]).TempFileName;
        host_.DestroyControl(controls_[i]);
        left.erase(file);
        EXPECT_FALSE(std::filesystem::exists(file)) << "control " << i;
        EXPECT_EQ(directory_.Files().size(), left.size()) << "after control " << i;
    }
    host_.ClearEvents();
    EXPECT_EQ(directory_.Files(), std::vector<std::string>{});
    EXPECT_EQ(driver::CountPlatformResources(host_), before);
}

}  // namespace
}  // namespace reliability_test
