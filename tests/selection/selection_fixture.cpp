/*
 * Drives a list control as a user would and reads back what became of it. The action builders turn
 * keys, rows and pixel offsets into an Action with a label, and Do turns that into messages, key
 * states or a moved pointer and clock. Now collects caret, anchor, top line and selected ranges
 * from the record and store, while ExpectShownAsSelected compares those ranges with pixels on the
 * screen. RunScenario joins them: build, place, paint, then act and check step by step. The left
 * button's state lives in the platform and carries over from one action to the next.
 */
#include "selection/selection_fixture.h"

#include <array>

#include "driver/far_bytes.h"
#include "host/messages.h"
#include "platform/common/user/user.h"
#include "platform/reference/user/drawing_target.h"
#include "selection/selected_flags.h"
#include "store/list_reader.h"

namespace selection_test {

namespace {

// A client x; Tick adds CONTROL_LEFT to it because the cursor position is in screen coordinates.
constexpr INT16 POINTER_X = 20;
// Right of every row's text, inside the row's fill.
constexpr INT16 ROW_PROBE_X = 170;

std::string HeldLabel(const std::vector<INT16>& held) {
    std::string label;
    for (INT16 key : held) label += key == VK_SHIFT ? "Shift+" : key == VK_CONTROL ? "Ctrl+" : "Button+";
    return label;
}

std::string KeyName(INT16 key) {
    switch (key) {
        case VK_SPACE:
            return "Space";
        case VK_PRIOR:
            return "PageUp";
        case VK_NEXT:
            return "PageDown";
        case VK_END:
            return "End";
        case VK_HOME:
            return "Home";
        case VK_LEFT:
            return "Left";
        case VK_UP:
            return "Up";
        case VK_RIGHT:
            return "Right";
        case VK_DOWN:
            return "Down";
        default:
            return "key " + std::to_string(key);
    }
}

// The row counts from the top of the window, not of the list: row 0 gives y 8 and row 3 gives 3 *
// 16 + 8 = 56.
INT16 RowMiddle(LONG row) {
    return static_cast<INT16>(row * ROW_HEIGHT + ROW_HEIGHT / 2);
}

// Changes only what the platform reports as key state; no key message is sent for a modifier.
void Hold(const std::vector<INT16>& keys, bool down) {
    for (INT16 key : keys) platform::user::SetKeyState(key, down);
}

// Starts from MK_LBUTTON because it serves presses, where the button is down. Held keys other than
// Shift and Control add nothing.
WPARAM MouseKeys(const std::vector<INT16>& held) {
    WPARAM keys = MK_LBUTTON;
    for (INT16 key : held) keys |= key == VK_SHIFT ? MK_SHIFT : key == VK_CONTROL ? MK_CONTROL : 0;
    return keys;
}

// A y above the window is negative. As a WORD it keeps its 16 bits: -8 goes into the high word as
// 0xFFF8, which reads as -8 again when taken as signed.
LPARAM ClientPoint(INT16 y) {
    return static_cast<LPARAM>(MAKELONG(POINTER_X, static_cast<WORD>(y)));
}

}  // namespace

// Gives failed comparisons a readable form, such as "caret 2, anchor 0, top 0, selected { 3..7 }".
std::ostream& operator<<(std::ostream& out, const State& state) {
    out << "caret " << state.caret << ", anchor " << state.anchor << ", top " << state.top << ", selected {";
    for (auto [first, last] : state.selected) out << " " << first << ".." << last;
    return out << " }";
}

Action Key(INT16 key, std::vector<INT16> held) {
    // The label is built before held is moved into the action; afterwards the vector's contents
    // can't be relied on.
    std::string label = HeldLabel(held) + KeyName(key);
    return {Action::Kind::Key, key, std::move(held), std::move(label)};
}
Action ShiftKey(INT16 key) {
    return Key(key, {VK_SHIFT});
}
Action CtrlKey(INT16 key) {
    return Key(key, {VK_CONTROL});
}
Action Press(LONG row, std::vector<INT16> held) {
    std::string label = HeldLabel(held) + "press row " + std::to_string(row);
    return {Action::Kind::Press, RowMiddle(row), std::move(held), std::move(label)};
}
Action PressAt(INT16 y) {
    return {Action::Kind::Press, y, {}, "press y " + std::to_string(y)};
}
Action Move(LONG row) {
    return {Action::Kind::Move, RowMiddle(row), {}, "move to row " + std::to_string(row)};
}
Action MoveAt(INT16 y) {
    return {Action::Kind::Move, y, {}, "move to y " + std::to_string(y)};
}
Action Release() {
    return {Action::Kind::Release, 0, {}, "release"};
}
// The y is a screen coordinate. The control's rows cover 10 to 169, so 0 gives 170, the first y
// past them, and 5 gives 175.
Action TickBelow(INT16 pixels) {
    return {Action::Kind::Tick,
            static_cast<INT16>(CONTROL_BOTTOM + pixels),
            {},
            "tick " + std::to_string(pixels) + " below"};
}
// Counts upwards from the control's top at 10: 1 gives screen y 9.
Action TickAbove(INT16 pixels) {
    return {
        Action::Kind::Tick, static_cast<INT16>(CONTROL_TOP - pixels), {}, "tick " + std::to_string(pixels) + " above"};
}

HCTL SelectionTest::MakeList(BYTE mode, LONG lines, test_support::Caller caller) {
    const test_support::CalledFrom trace(caller, "MakeList");
    HCTL control = CreateRun();
    Record(control).MultiSelect = mode;
    AddLines(control, lines);
    Send(control, WM_PAINT);
    // RowMiddle and the visible-row loop compute with these constants, so a different layout is
    // reported here and not as clicks on wrong rows. The unary plus passes a plain value instead
    // of a reference to the record's field.
    EXPECT_EQ(+Record(control).RowHeight, ROW_HEIGHT);
    EXPECT_EQ(+Record(control).VisibleRows, VISIBLE_ROWS);
    return control;
}

void SelectionTest::AddLines(HCTL control, LONG count, test_support::Caller caller) {
    const test_support::CalledFrom trace(caller, "AddLines");
    const LONG first = Record(control).ListCount;
    for (LONG line = first; line < first + count; ++line) {
        const driver::FarBytes text("line " + std::to_string(line));
        // A failure leaves AddLines only; MakeList still goes on with the shorter list.
        ASSERT_EQ(klova_.Exports().AddLine(Window(control), text.Address()), 0) << "line " << line;
    }
}

// Writes the fields directly, with no range check and no repaint, so callers send WM_PAINT before
// looking at the screen. The old flags are cleared first, or they would remain beside the given
// ranges.
void SelectionTest::Place(HCTL control, const State& state) {
    ControlRecord& record = Record(control);
    record.ListIndex = state.caret;
    record.AnchorIndex = state.anchor;
    record.TopIndex = state.top;
    ClearAllSelected(record);
    for (auto [first, last] : state.selected) SetRangeSelected(record, first, last, 1);
}

void SelectionTest::Do(HCTL control, const Action& action) {
    switch (action.kind) {
        case Action::Kind::Key:
            Hold(action.held, true);
            EXPECT_EQ(Send(control, WM_KEYDOWN, static_cast<WPARAM>(action.code)), DefaultProcSpy::DEFAULT_ANSWER);
            Hold(action.held, false);
            break;
        case Action::Kind::Press:
            // Stays down after this action, unlike the held keys, until a Release. Moves in
            // between are thereby drags.
            platform::user::SetKeyState(VK_LBUTTON, true);
            Hold(action.held, true);
            EXPECT_EQ(Send(control, WM_LBUTTONDOWN, MouseKeys(action.held), ClientPoint(action.code)),
                      DefaultProcSpy::DEFAULT_ANSWER);
            Hold(action.held, false);
            break;
        case Action::Kind::Move: {
            // GetKeyState is negative while a key is down, so the message's button flag follows
            // the last Press or Release.
            const WPARAM keys = platform::user::GetKeyState(VK_LBUTTON) < 0 ? MK_LBUTTON : 0;
            EXPECT_EQ(Send(control, WM_MOUSEMOVE, keys, ClientPoint(action.code)), DefaultProcSpy::DEFAULT_ANSWER);
            break;
        }
        case Action::Kind::Release:
            // The point is client y 0 wherever the last move went.
            EXPECT_EQ(Send(control, WM_LBUTTONUP, 0, ClientPoint(0)), DefaultProcSpy::DEFAULT_ANSWER);
            platform::user::SetKeyState(VK_LBUTTON, false);
            break;
        case Action::Kind::Tick:
            // A tick sends no message of its own: the pointer is put in place first, then the
            // clock moves on, so that a timer firing during the advance finds the new position.
            platform::user::SetCursorPos(CONTROL_LEFT + POINTER_X, action.code);
            platform::user::AdvanceClock(50);
            break;
    }
}

State SelectionTest::Now(HCTL control) {
    const ControlRecord& record = Record(control);
    return State{record.ListIndex, record.AnchorIndex, record.TopIndex, Selected(control)};
}

Ranges SelectionTest::Selected(HCTL control, test_support::Caller caller) {
    const test_support::CalledFrom trace(caller, "Selected");
    ListReader reader(Record(control));
    Ranges ranges;
    std::array<WORD, LINES_PER_BLOCK> flags;
    for (LONG line = 0; line < reader.LineCount(); ++line) {
        const LONG slot = line % LINES_PER_BLOCK;
        // Flags are fetched at the first line of a block and serve for the rest of it, one read
        // per block.
        if (slot == 0) {
            EXPECT_TRUE(reader.ReadSelectedFlags(line / LINES_PER_BLOCK, flags));
        }
        if (flags[slot] == 0) continue;
        // A flag other than 0 or 1 is reported, yet its line still counts as selected.
        EXPECT_EQ(flags[slot], 1) << "line " << line;
        // A line directly after the last range extends it, otherwise it opens a new one: flags on
        // 3, 4, 5 and 9 give {3, 5} and {9, 9}.
        if (!ranges.empty() && ranges.back().second == line - 1) {
            ranges.back().second = line;
        } else {
            ranges.emplace_back(line, line);
        }
    }
    return ranges;
}

// Judges the row by one pixel at its middle height, to the right of the text so that no letter can
// cover it.
bool SelectionTest::RowShownSelected(HCTL control, LONG row) {
    const platform::user::DrawingTarget target = platform::user::GetDrawingTarget(Window(control));
    const COLORREF pixel =
        target.framebuffer->At(target.clientOrigin.x + ROW_PROBE_X, target.clientOrigin.y + RowMiddle(row));
    return pixel == platform::user::GetSysColor(COLOR_HIGHLIGHT);
}

// Sends no paint, so a row the action left stale fails. Rows past the list's end are skipped: with
// top 15 and 20 lines, rows 0 to 4 are checked.
void SelectionTest::ExpectShownAsSelected(HCTL control, test_support::Caller caller) {
    const test_support::CalledFrom trace(caller, "ExpectShownAsSelected");
    const State now = Now(control);
    const LONG count = Record(control).ListCount;
    for (LONG row = 0; row < VISIBLE_ROWS && now.top + row < count; ++row) {
        const LONG line = now.top + row;
        bool selected = false;
        for (auto [first, last] : now.selected) selected = selected || (first <= line && line <= last);
        EXPECT_EQ(RowShownSelected(control, row), selected) << "row " << row << ", line " << line;
    }
}

INT16 SelectionTest::VerticalThumb(HCTL control) {
    return platform::user::GetScrollBarState(Window(control), SB_VERT).pos;
}

void SelectionTest::SetVerticalThumb(HCTL control, INT16 pos) {
    // SetScrollPos sends no WM_VSCROLL, so the record's TopIndex stays as it was.
    SetScrollPos(Window(control), SB_VERT, pos, 0);
}

void SelectionTest::RunScenario(const Scenario& scenario) {
    const HCTL control = MakeList(scenario.mode, scenario.lines);
    if (scenario.options != 0) Send(control, LM_SETOPTIONS, scenario.options);
    // Comes after the options, so the start state is the last thing written before the paint.
    Place(control, scenario.start);
    Send(control, WM_PAINT);
    // Steps build on each other: each starts from the state the one before really left, so one
    // wrong step can make later ones fail too.
    for (std::size_t k = 0; k < scenario.steps.size(); ++k) {
        const Step& step = scenario.steps[k];
        SCOPED_TRACE(scenario.name + ", step " + std::to_string(k + 1) + ": " + step.action.label);
        Do(control, step.action);
        EXPECT_EQ(Now(control), step.after);
        ExpectShownAsSelected(control);
    }
}

}  // namespace selection_test
