// A control with lines on a form, driven by keys, mouse actions and timer
// ticks, and step tables that give the caret, anchor, TopIndex and selected
// lines expected after each action.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "store/control_record.h"
#include "support/called_from.h"
#include "support/case_names.h"
#include "support/klova_control_fixture.h"

namespace selection_test {

// Runs of selected lines, first and last included, in ascending order.
using Ranges = std::vector<std::pair<LONG, LONG>>;

struct State {
    LONG caret = 0;
    LONG anchor = 0;
    LONG top = 0;
    Ranges selected;
    bool operator==(const State&) const = default;
};
std::ostream& operator<<(std::ostream& out, const State& state);

// What a user does; modifiers are held for the action only, the left button
// from a press to its release.
struct Action {
    enum class Kind { Key, Press, Move, Release, Tick };
    Kind kind = Kind::Key;
    INT16 code = 0;  // the key, or the client y of a press or move, or the screen y of a tick's pointer
    std::vector<INT16> held;
    std::string label;
};

Action Key(INT16 key, std::vector<INT16> held = {});
Action ShiftKey(INT16 key);
Action CtrlKey(INT16 key);
// A press or move on a row's middle, or at a client y.
Action Press(LONG row, std::vector<INT16> held = {});
Action PressAt(INT16 y);
Action Move(LONG row);
Action MoveAt(INT16 y);
Action Release();
// A 50 ms tick with the pointer at this many pixels below the window's bottom
// edge (negative: above its top edge, 0 below: on the bottom edge line).
Action TickBelow(INT16 pixels);
Action TickAbove(INT16 pixels);

struct Step {
    Action action;
    State after;
};

struct Scenario {
    std::string name;
    BYTE mode = 0;
    LONG lines = 0;
    State start;
    std::vector<Step> steps;
    WORD options = 0;  // set with LM_SETOPTIONS before the steps
};
using test_support::PrintTo;

constexpr BYTE NONE = 0;
constexpr BYTE SIMPLE = 1;
constexpr BYTE EXTENDED = 2;

constexpr INT16 ROW_HEIGHT = 16;    // the system font's
constexpr INT16 VISIBLE_ROWS = 10;  // of the fixture's control
constexpr INT16 CONTROL_LEFT = 10;  // the control's window on the screen
constexpr INT16 CONTROL_TOP = 10;
constexpr INT16 CONTROL_BOTTOM = CONTROL_TOP + VISIBLE_ROWS * ROW_HEIGHT;

class SelectionTest : public KlovaControlTest {
protected:
    // A run-mode control in the mode with the lines "line 0", "line 1", ...,
    // laid out by a paint: 10 rows of 16 pixels.
    HCTL MakeList(BYTE mode, LONG lines, test_support::Caller caller = test_support::Caller::current());
    void AddLines(HCTL control, LONG count, test_support::Caller caller = test_support::Caller::current());
    // Caret, anchor and TopIndex as given, and exactly the given lines selected.
    void Place(HCTL control, const State& state);

    void Do(HCTL control, const Action& action);
    State Now(HCTL control);
    // The selected lines, read from every block of the store without paging.
    Ranges Selected(HCTL control, test_support::Caller caller = test_support::Caller::current());
    // Whether the visible row is drawn in the highlight colour.
    bool RowShownSelected(HCTL control, LONG row);
    // Every visible row is drawn as its line's flag says: the control repainted.
    void ExpectShownAsSelected(HCTL control, test_support::Caller caller = test_support::Caller::current());
    // The vertical scroll bar's thumb, read and moved without the control's knowing.
    INT16 VerticalThumb(HCTL control);
    void SetVerticalThumb(HCTL control, INT16 pos);
    void RunScenario(const Scenario& scenario);

    // Every action's message must end in the host's default processing.
    DefaultProcSpy spy_{host_};
};

}  // namespace selection_test
