// What a user does: keys, the left button, the cursor, the passing of time,
// focus, the scroll bars, and the host's paints and resizes. Messages are
// sent straight to the control's window, so a press is never turned into a
// double click and a drag reaches the control wherever the cursor goes.
#include <algorithm>
#include <cstdint>
#include <string>

#include "driver/input.h"
#include "driver/stop_signals.h"
#include "host/messages.h"
#include "platform/common/user/user.h"
#include "script/commands.h"
#include "script/names.h"
#include "store/control_record.h"

namespace script {
namespace {

namespace user = platform::user;

constexpr DWORD TICK_MILLISECONDS = 50;

using driver::Modifiers;

// The modifier words from position i on, each at most once, of those allowed.
Modifiers ModifierArguments(const Arguments& arguments, std::size_t i, bool buttonAllowed) {
    Modifiers held;
    for (; i < arguments.Count(); ++i) {
        // The result is read below as an index, so both lists must keep the order shift, ctrl.
        // With button last, leaving it out moves neither of them.
        std::size_t which = buttonAllowed ? arguments.Choice(i, "modifier", {"shift", "ctrl", "button"})
                                          : arguments.Choice(i, "modifier", {"shift", "ctrl"});
        bool& flag = which == 0 ? held.shift : which == 1 ? held.ctrl : held.button;
        if (flag) throw ScriptError("modifier " + arguments.Text(i, "modifier") + " given twice");
        flag = true;
    }
    return held;
}

POINT PointArguments(const Arguments& arguments) {
    return POINT{arguments.Int16(0, "x"), arguments.Int16(1, "y")};
}

void PressAt(Session& session, POINT point, const Modifiers& modifiers, UINT message) {
    session.Current();
    driver::SendMouse(session.Window(), message, point, modifiers);
}

void ReleaseAt(Session& session, POINT point) {
    session.Current();
    driver::SendMouse(session.Window(), WM_LBUTTONUP, point);
}

// The modifiers start after the key word. Unlike press and click, key accepts button, so a script
// can press a key as if during a drag.
void Key(Session& session, const Arguments& arguments) {
    WPARAM key = KeyArgument(arguments, 0);
    Modifiers modifiers = ModifierArguments(arguments, 1, true);
    driver::PressKey(session.Window(), key, modifiers);
}

void Press(Session& session, const Arguments& arguments) {
    PressAt(session, PointArguments(arguments), ModifierArguments(arguments, 2, false), WM_LBUTTONDOWN);
}

void Move(Session& session, const Arguments& arguments) {
    POINT point = PointArguments(arguments);
    // End comes before the message, so if it rejects the arguments the control has not been
    // touched.
    arguments.End(2);
    driver::SendMouse(session.Window(), WM_MOUSEMOVE, point);
}

void Release(Session& session, const Arguments& arguments) {
    POINT point = PointArguments(arguments);
    arguments.End(2);
    ReleaseAt(session, point);
}

// Press and release go to the same point. The modifiers go with the press alone, since ReleaseAt
// passes none.
void Click(Session& session, const Arguments& arguments) {
    POINT point = PointArguments(arguments);
    PressAt(session, point, ModifierArguments(arguments, 2, false), WM_LBUTTONDOWN);
    ReleaseAt(session, point);
}

// The second click of a double click: the press that arrives as a double
// click, then the release.
void DoubleClick(Session& session, const Arguments& arguments) {
    // Only the second half is sent, so a script that wants the whole sequence writes click and
    // then dblclick. No modifiers are taken.
    POINT point = PointArguments(arguments);
    arguments.End(2);
    PressAt(session, point, Modifiers{}, WM_LBUTTONDBLCLK);
    ReleaseAt(session, point);
}

// Answers the y of a row's middle, a point the mouse commands can use. Rows count from 0: with a
// RowHeight of 13, row 2 gives 2 * 13 + 6 = 32, and row -1 gives -7, above the first row.
void Row(Session& session, const Arguments& arguments) {
    LONG row = arguments.Int32(0, "row");
    arguments.End(1);
    const ControlRecord* record = DerefControlRecord(session.Current());
    // The height is copied out at once, so the record pointer is not needed across the calls that
    // follow.
    const LONG height = record->RowHeight;
    // A height of 0 would answer 0 for whatever row was asked, which looks like a usable point.
    if (height == 0) throw ScriptError("the control has laid out no rows yet");
    session.Answer("row " + std::to_string(row), std::to_string(row * height + height / 2));
}

// above and below keep the cursor's x.
void Cursor(Session& session, const Arguments& arguments) {
    // A first word that is no number selects the above and below form. With no words at all,
    // control falls through to the x and y form, whose Int16 calls deal with the missing
    // arguments.
    if (arguments.Has(0) && !ParseNumber(arguments.Text(0, "x"))) {
        bool above = arguments.Choice(0, "cursor position", {"above", "below"}) == 0;
        arguments.End(1);
        RECT rect;
        user::GetWindowRect(session.Window(), &rect);
        POINT cursor;
        user::GetCursorPos(&cursor);
        // A window rectangle's bottom is already one past its last line, while its top is inside,
        // hence the - 1 on one side only: a window from 100 to 200 gives 99 for above and 200 for
        // below.
        user::SetCursorPos(cursor.x, above ? static_cast<INT16>(rect.top - 1) : rect.bottom);
        return;
    }
    // These are screen coordinates, as SetCursorPos takes them, not positions within the control.
    INT16 x = arguments.Int16(0, "x");
    INT16 y = arguments.Int16(1, "y");
    arguments.End(2);
    user::SetCursorPos(x, y);
}

void Tick(Session& session, const Arguments& arguments) {
    // A reference to the session's own limit, so the subtraction at the end carries over to later
    // tick commands. A request is cut to what is left, not refused: with 10 left, tick 25 passes
    // 10, and the next tick passes none.
    std::int64_t& left = session.Limits().ticks;
    std::int64_t ticks = std::min(arguments.Has(0) ? arguments.Number(0, "ticks", 0, INT32_MAX) : 1, left);
    arguments.End(1);
    for (std::int64_t i = 0; i < ticks; ++i) {
        // Asked before each step, so a stop signal need not wait for the whole count. The clock
        // advances 50 milliseconds a step: tick 20 passes one second.
        driver::StopIfAsked();
        user::AdvanceClock(TICK_MILLISECONDS);
    }
    left -= ticks;
}

void CancelMode(Session& session, const Arguments& arguments) {
    arguments.End(0);
    user::SendMessage(session.Window(), WM_CANCELMODE, 0, 0);
}

void Focus(Session& session, const Arguments& arguments) {
    arguments.End(0);
    user::SetFocus(session.Window());
}

void Blur(Session& session, const Arguments& arguments) {
    arguments.End(0);
    // The focus goes to the form, which needs no control, so this call is here only for its
    // ScriptError when none is current.
    session.Current();
    user::SetFocus(session.Form());
}

// Packs the message in the 16-bit Windows layout: the scroll code in wParam, the thumb position in
// the low word of lParam, and 0 in the high word, where a separate scroll bar's handle would go.
// An omitted thumb counts as 0.
void SendScroll(Session& session, const Arguments& arguments, UINT message) {
    WPARAM code = ScrollCodeArgument(arguments, 0);
    WORD thumb = arguments.Has(1) ? arguments.Word16(1, "thumb") : 0;
    arguments.End(2);
    user::SendMessage(session.Window(), message, code, static_cast<LPARAM>(MAKELONG(thumb, 0)));
}

void VScroll(Session& session, const Arguments& arguments) {
    SendScroll(session, arguments, WM_VSCROLL);
}
void HScroll(Session& session, const Arguments& arguments) {
    SendScroll(session, arguments, WM_HSCROLL);
}

void Paint(Session& session, const Arguments& arguments) {
    arguments.End(0);
    user::SendMessage(session.Window(), WM_PAINT, 0, 0);
}

void Resize(Session& session, const Arguments& arguments) {
    INT16 width = arguments.Int16(0, "width");
    INT16 height = arguments.Int16(1, "height");
    arguments.End(2);
    // The two flags make the call ignore the zero position and the zero window handle, so only the
    // size changes.
    user::SetWindowPos(session.Window(), 0, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
}

// With VK_SPACE at 0x20 and VK_DOWN at 0x28, SPACE is written as 0 and DOWN as 8; a key outside
// that range goes out as the low byte of its own code.
void SeedKey(SeedActions& seed, const Arguments& arguments) {
    const WPARAM key = KeyArgument(arguments, 0);
    // The fuzzer's key byte counts from VK_SPACE for the keys SPACE to DOWN.
    const std::uint8_t keyByte =
        key >= VK_SPACE && key <= VK_DOWN ? static_cast<std::uint8_t>(key - VK_SPACE) : static_cast<std::uint8_t>(key);
    seed.Out().Kind(driver::Action::Key).Byte(seed.Current()).Byte(keyByte).Byte(SeedActions::Modifiers(arguments, 1));
}

void SeedPress(SeedActions& seed, const Arguments& arguments) {
    seed.Mouse(driver::Action::Press, arguments);
}
void SeedMove(SeedActions& seed, const Arguments& arguments) {
    seed.Mouse(driver::Action::Move, arguments);
}
void SeedRelease(SeedActions& seed, const Arguments& arguments) {
    seed.Mouse(driver::Action::Release, arguments);
}
// A press and a release, for dblclick too.
void SeedClick(SeedActions& seed, const Arguments& arguments) {
    // Mouse reads the same arguments both times, so the two actions carry the same point and
    // modifiers.
    seed.Mouse(driver::Action::Press, arguments);
    seed.Mouse(driver::Action::Release, arguments);
}

// The most ticks one fuzzer action passes.
constexpr std::int64_t SEED_TICKS_MOST = 8;

// The action's byte holds the ticks less one, so 0 means one tick and 7 means eight. Longer waits
// are split: tick 20 gives three actions with the bytes 7, 7 and 3, and tick 0 gives none.
void SeedTick(SeedActions& seed, const Arguments& arguments) {
    for (auto ticks = arguments.Has(0) ? arguments.Number(0, "ticks", 0, 64) : 1; ticks > 0; ticks -= SEED_TICKS_MOST)
        seed.Out().Kind(driver::Action::Tick).Byte(static_cast<std::uint8_t>(std::min(ticks, SEED_TICKS_MOST) - 1));
}

void SeedCancelMode(SeedActions& seed, const Arguments&) {
    seed.Message(WM_CANCELMODE, 0, 0);
}
void SeedFocus(SeedActions& seed, const Arguments&) {
    seed.Out().Kind(driver::Action::Focus).Byte(seed.Current());
}
// Blur has no action of its own: it is a Focus action whose window byte names the form in place of
// a control's slot.
void SeedBlur(SeedActions& seed, const Arguments&) {
    seed.Out().Kind(driver::Action::Focus).Byte(driver::WINDOW_FORM);
}

void SeedScroll(SeedActions& seed, const Arguments& arguments, UINT message) {
    const WPARAM code = ScrollCodeArgument(arguments, 0);
    // The bare thumb is the same lParam that SendScroll builds with MAKELONG, since the high word
    // there is 0.
    seed.Message(message, code, arguments.Has(1) ? arguments.Word16(1, "thumb") : 0);
}
void SeedVScroll(SeedActions& seed, const Arguments& arguments) {
    SeedScroll(seed, arguments, WM_VSCROLL);
}
void SeedHScroll(SeedActions& seed, const Arguments& arguments) {
    SeedScroll(seed, arguments, WM_HSCROLL);
}

void SeedPaint(SeedActions& seed, const Arguments&) {
    seed.Message(WM_PAINT, 0, 0);
}

void SeedResize(SeedActions& seed, const Arguments& arguments) {
    seed.Out()
        .Kind(driver::Action::Resize)
        .Byte(seed.Current())
        .Coordinate(arguments.Int16(0, "width"))
        .Coordinate(arguments.Int16(1, "height"));
}

// row only answers; the fuzzer's mouse actions carry their own points, so cursor gives none.
constexpr Command COMMANDS[] = {
    {"key", Key, SeedKey},
    {"press", Press, SeedPress},
    {"move", Move, SeedMove},
    {"release", Release, SeedRelease},
    {"click", Click, SeedClick},
    {"dblclick", DoubleClick, SeedClick},
    {"row", Row, NoActions},
    {"cursor", Cursor, NoActions},
    {"tick", Tick, SeedTick},
    {"cancelmode", CancelMode, SeedCancelMode},
    {"focus", Focus, SeedFocus},
    {"blur", Blur, SeedBlur},
    {"vscroll", VScroll, SeedVScroll},
    {"hscroll", HScroll, SeedHScroll},
    {"paint", Paint, SeedPaint},
    {"resize", Resize, SeedResize},
};

}  // namespace

// The span refers to an array with static storage, so the Command pointer that FindCommand returns
// stays valid after its local list of groups is gone.
std::span<const Command> UserCommands() {
    return COMMANDS;
}

}  // namespace script
