// What Windows itself sends a window of the Win32 platform, as its 16-bit
// procedure hears it: every delivered message in its 16-bit form, Windows'
// others left to DefWindowProc, and what the 16-bit side sends unchanged.
#include "platform/win32/user/message_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "platform/common/platform.h"
#include "platform/common/user/user.h"
#include "platform/win32/native/native.h"
#include "platform/win32/user/window_store.h"

namespace win32::user {

// Stands in the namespace of Message16 so that GoogleTest finds it by the argument's type; a
// failed comparison then shows the fields instead of raw bytes. The cast to DWORD prints a
// negative lParam as 32 bits, such as 0xc0500001.
void PrintTo(const Message16& m, std::ostream* out) {
    *out << "{0x" << std::hex << m.message << ", 0x" << m.wParam << ", 0x" << static_cast<DWORD>(m.lParam) << std::dec
         << "}";
}

}  // namespace win32::user

namespace {

namespace user = platform::user;
namespace native = win32::native;
using win32::user::Message16;

// A window procedure is a plain function with no fixture to write to, so the record is global. It
// outlives each test and must be cleared before anything is measured.
std::vector<Message16> heard;

// Serves all three windows of the fixture and does not note which one was addressed, so a message
// to a child would show up in the list as well.
LRESULT Recorder(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
    heard.push_back(Message16{message, wParam, lParam});
    return 0;
}

// The real window handle as a number, to be put into the parameters of a message in Windows' own
// form.
std::uintptr_t Real(HWND window) {
    return reinterpret_cast<std::uintptr_t>(win32::user::RealOf(window));
}

// The layout of a Win32 scroll message: the scroll code in the low word, the position in the high
// word.
std::uintptr_t MakeWParam(WORD low, WORD high) {
    return static_cast<std::uintptr_t>(MAKELONG(low, high));
}

// Each coordinate passes through WORD so that a negative x does not spill into y: (-3, 40) becomes
// 0x0028FFFD. The step through LONG extends the sign when y is negative.
std::intptr_t MakeLParam(INT16 x, INT16 y) {
    return static_cast<std::intptr_t>(static_cast<LONG>(MAKELONG(static_cast<WORD>(x), static_cast<WORD>(y))));
}

// One case: a message with the wide parameters Windows would send, and the single 16-bit message
// expected from it. The name appears in the trace of a failure.
struct Sent32 {
    const char* name;
    unsigned message;
    std::uintptr_t wParam;
    std::intptr_t lParam;
    Message16 heard;
};

// A form with a child that has the focus (the other window of WM_SETFOCUS
// and WM_KILLFOCUS) and a child that stands for a scroll bar control.
class Win32Messages : public testing::Test {
protected:
    // The first clearing drops what an earlier test left; the second drops what creating the
    // windows sent, so a test starts with an empty record.
    void SetUp() override {
        heard.clear();
        ASSERT_TRUE(user::RegisterClass({"Win32MessageRecorder", 0, Recorder}));
        form_ = user::CreateWindow("Win32MessageRecorder", 0, 0, 0, 200, 100, 0);
        other_ = user::CreateWindow("Win32MessageRecorder", WS_CHILD, 0, 0, 20, 20, form_);
        bar_ = user::CreateWindow("Win32MessageRecorder", WS_CHILD, 0, 30, 100, 17, form_);
        ASSERT_NE(bar_, 0);
        heard.clear();
    }

    // What the form's 16-bit procedure hears of a message Windows sends it.
    std::vector<Message16> HeardOf(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
        // SendMessage returns only after the procedure has handled the message, so the record is
        // complete when it is copied out.
        heard.clear();
        native::SendMessage(win32::user::RealOf(form_), message, wParam, lParam);
        return heard;
    }

    platform::Platform platform_;
    HWND form_ = 0;
    HWND other_ = 0;
    HWND bar_ = 0;
};

// The table is checked in both directions: each case arrives as written, and its messages are the
// same set as DeliveredMessages(). A message added there without a row here fails the test, as
// does a row for a message that is not delivered.
TEST_F(Win32Messages, EveryDeliveredMessageReachesTheProcedureInItsSixteenBitForm) {
    int created = 0;  // stands for the CREATESTRUCT, which the 16-bit side never sees
    // The scroll rows change the most. Windows packs code and position into wParam, 0x012C0005 for
    // SB_THUMBTRACK at 300; the 16-bit form keeps the code in wParam and moves the position to the
    // low word of lParam, with the bar's handle in the high word. Focus rows turn a real window
    // handle into the 16-bit one.
    const Sent32 cases[] = {
        {"Create", WM_CREATE, 0, reinterpret_cast<std::intptr_t>(&created), {WM_CREATE, 0, 0}},
        {"Destroy", WM_DESTROY, 0, 0, {WM_DESTROY, 0, 0}},
        {"Size", WM_SIZE, 0, MakeLParam(181, 98), {WM_SIZE, 0, MAKELONG(181, 98)}},
        {"SetFocusFromOurs", WM_SETFOCUS, Real(other_), 0, {WM_SETFOCUS, other_, 0}},
        {"SetFocusFromNone", WM_SETFOCUS, 0, 0, {WM_SETFOCUS, 0, 0}},
        {"KillFocusToOurs", WM_KILLFOCUS, Real(other_), 0, {WM_KILLFOCUS, other_, 0}},
        {"Paint", WM_PAINT, 0, 0, {WM_PAINT, 0, 0}},
        {"CancelMode", WM_CANCELMODE, 0, 0, {WM_CANCELMODE, 0, 0}},
        {"KeyDown", WM_KEYDOWN, VK_DOWN, 0x00500001, {WM_KEYDOWN, VK_DOWN, 0x00500001}},
        {"KeyUp", WM_KEYUP, VK_DOWN, static_cast<LONG>(0xC0500001), {WM_KEYUP, VK_DOWN, static_cast<LONG>(0xC0500001)}},
        {"Char", WM_CHAR, 'a', 0x001E0001, {WM_CHAR, 'a', 0x001E0001}},
        {"HScrollOfTheWindowsBar",
         WM_HSCROLL,
         MakeWParam(SB_THUMBTRACK, 300),
         0,
         {WM_HSCROLL, SB_THUMBTRACK, MAKELONG(300, 0)}},
        {"VScrollOfABarControl",
         WM_VSCROLL,
         MakeWParam(SB_LINEDOWN, 0),
         static_cast<std::intptr_t>(Real(bar_)),
         {WM_VSCROLL, SB_LINEDOWN, static_cast<LPARAM>(MAKELONG(0, bar_))}},
        {"MouseMove",
         WM_MOUSEMOVE,
         MK_LBUTTON | MK_SHIFT,
         MakeLParam(-3, 40),
         {WM_MOUSEMOVE, MK_LBUTTON | MK_SHIFT, static_cast<LONG>(MAKELONG(static_cast<WORD>(-3), 40))}},
        {"LeftButtonDown",
         WM_LBUTTONDOWN,
         MK_LBUTTON | MK_CONTROL,
         MakeLParam(5, 6),
         {WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, MAKELONG(5, 6)}},
        {"LeftButtonUp", WM_LBUTTONUP, 0, MakeLParam(5, 6), {WM_LBUTTONUP, 0, MAKELONG(5, 6)}},
        {"LeftButtonDoubleClick",
         WM_LBUTTONDBLCLK,
         MK_LBUTTON,
         MakeLParam(7, 8),
         {WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELONG(7, 8)}},
    };
    std::vector<UINT> covered;
    for (const Sent32& c : cases) {
        SCOPED_TRACE(c.name);
        // Compared with a list of one, so a message that arrives twice, or brings another along,
        // fails too.
        EXPECT_EQ(HeardOf(c.message, c.wParam, c.lParam), std::vector<Message16>{c.heard});
        covered.push_back(c.heard.message);
    }
    // Messages with two rows, such as WM_SETFOCUS, are in the covered list twice, which does not
    // matter to these searches.
    const std::span<const UINT> delivered = win32::user::DeliveredMessages();
    for (const UINT message : delivered)
        EXPECT_NE(std::find(covered.begin(), covered.end(), message), covered.end())
            << "no case for delivered message 0x" << std::hex << message;
    for (const UINT message : covered)
        EXPECT_NE(std::find(delivered.begin(), delivered.end(), message), delivered.end())
            << "0x" << std::hex << message << " is not delivered";
}

TEST_F(Win32Messages, AWindowHandleOfNoneOfOursIsZero) {
    // A handle value that stands for a window outside the platform. There is no 16-bit handle to
    // give for it, so the procedure hears 0, the same as for no window at all.
    const std::uintptr_t foreign = 0x12340;
    EXPECT_EQ(HeardOf(WM_KILLFOCUS, foreign, 0), (std::vector<Message16>{{WM_KILLFOCUS, 0, 0}}));
    EXPECT_EQ(HeardOf(WM_VSCROLL, MakeWParam(SB_PAGEUP, 0), static_cast<std::intptr_t>(foreign)),
              (std::vector<Message16>{{WM_VSCROLL, SB_PAGEUP, 0}}));
}

TEST_F(Win32Messages, WindowsOtherMessagesGoToDefWindowProc) {
    constexpr unsigned WM_SETCURSOR = 0x0020;
    constexpr unsigned WM_MOUSEACTIVATE = 0x0021;
    constexpr unsigned WM_NCHITTEST = 0x0084;
    constexpr unsigned WM_NCMOUSEMOVE = 0x00A0;
    // Both sides are tested: the lookup says the message is not delivered, and sending it really
    // leaves the record empty.
    for (const unsigned message : {WM_SETCURSOR, WM_MOUSEACTIVATE, WM_NCHITTEST, WM_NCMOUSEMOVE}) {
        EXPECT_FALSE(win32::user::Delivered(message)) << message;
        EXPECT_TRUE(HeardOf(message, 0, 0).empty()) << message;
    }
}

TEST_F(Win32Messages, TimersFromWindowsQueueAreSwallowedAndThePlatformsDelivered) {
    // Sent through Windows, a WM_TIMER does not reach the procedure, even with the id used below.
    // Ticks come from the platform's own clock instead, which the test moves by hand.
    EXPECT_TRUE(HeardOf(WM_TIMER, 1, 0).empty());
    EXPECT_EQ(user::SetTimer(form_, 1, 10, nullptr), 1u);
    // Ten milliseconds are exactly one interval, so exactly one tick is due. The record was last
    // cleared by HeardOf above and holds nothing else.
    user::AdvanceClock(10);
    EXPECT_EQ(heard, (std::vector<Message16>{{WM_TIMER, 1, 0}}));
}

TEST_F(Win32Messages, WhatTheSixteenBitSideSendsArrivesAsSent) {
    // Converting any of these a second time would spoil it. other_ would be looked up as a real
    // handle, and the 40 would be lost, because the Win32 form has the position in the upper half
    // of wParam.
    const Message16 sent[] = {
        {WM_SETFOCUS, other_, 0},                                         // a 16-bit handle, not a real one
        {WM_VSCROLL, SB_THUMBPOSITION, MAKELONG(40, 0)},                  // already in its 16-bit form
        {WM_CTLCOLOR, 0x1234, static_cast<LPARAM>(MAKELONG(other_, 0))},  // which Win32 has no form of
        {WM_USER + 7, 0xFFFF, static_cast<LPARAM>(0x80000001)}            // the control's own
    };
    for (const Message16& m : sent) {
        heard.clear();
        // This is the platform's SendMessage, with 16-bit handles and parameters, not the native
        // one that HeardOf uses.
        user::SendMessage(form_, m.message, m.wParam, m.lParam);
        EXPECT_EQ(heard, std::vector<Message16>{m}) << m.message;
    }
}

}  // namespace
