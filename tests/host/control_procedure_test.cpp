/*
 * Sends messages to a control created in the host and checks the answer, the fields of its
 * ControlRecord and what reaches the host's default processing. Record gives direct access to the
 * fields, which tests read and also set to prepare a state. DefaultProcSpy is put in place after
 * creation and set-up, so its calls hold just what the message under test caused. Messages that
 * are passed on share one table and one parameterized test, while creation, fonts, options,
 * measuring and tab stops have tests of their own.
 */
#include "host/control_procedure.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "driver/faulty_file_system.h"
#include "host/library_values.h"
#include "host/messages.h"
#include "selection/selection_modes.h"
#include "support/case_names.h"
#include "support/klova_control_fixture.h"

namespace {

using test_support::PrintTo;

using driver::FaultyFileSystem;

namespace fs = std::filesystem;

class ControlProcedure : public KlovaControlTest {};

// In design mode the record gets its starting values, but no file name and no block buffer, so
// code that needs the store has to cope with a control that has none.
TEST_F(ControlProcedure, DesignModeCreationMakesNoListFile) {
    HCTL control = Create(MODE_DESIGN);
    ControlRecord& r = Record(control);
    EXPECT_EQ(+r.MaxLineLength, 20);
    EXPECT_EQ(+r.ItemHeightTwips, 195);
    EXPECT_EQ(+r.ListCount, 0);
    EXPECT_EQ(+r.TempFileName[0], '\0');
    EXPECT_EQ(+r.BlockBuffer, 0);
    EXPECT_EQ(RecordedHostMode, MODE_DESIGN);
}

TEST_F(ControlProcedure, RunModeCreationOpensTheListFile) {
    HCTL control = CreateRun();
    ControlRecord& r = Record(control);
    EXPECT_EQ(+r.MaxLineLength, 20);
    EXPECT_EQ(+r.TabsChanged, 1);
    EXPECT_EQ(+r.ListIndex, 0);
    EXPECT_TRUE(fs::exists(r.TempFileName));
    // The size before a line is added; the file is not empty from the start.
    EXPECT_EQ(fs::file_size(r.TempFileName), 50002u);
}

TEST_F(ControlProcedure, RunModeCreationAnswers30000WhenTheListFileCannotBeOpened) {
    FaultyFileSystem files;
    // Only opening fails. The fault is in place before the control is created, because run-mode
    // creation is what opens the list file.
    files.fails = [](FaultyFileSystem::Call call, std::int64_t, std::size_t) {
        return call == FaultyFileSystem::Call::Open;
    };
    host_.SetMode(MODE_RUN);
    platform::host::ControlCreation made = host_.CreateControl(form_, "KlovaBox", "", 10, 10, 200, 162);
    // Creation fails as a whole: the error number comes back as the answer, no control handle is
    // given, and the host can put the number into words.
    EXPECT_EQ(made.answer, 30000);
    EXPECT_EQ(made.control, 0u);
    EXPECT_EQ(host_.ErrorMessage(30000), "Unable to Open List File");
}

TEST_F(ControlProcedure, FontIsKeptAndAnsweredWithoutDefaultProcessing) {
    HCTL control = CreateRun();
    // Installed after creation, so messages sent while the control was made are not among its
    // calls.
    DefaultProcSpy spy(host_);
    EXPECT_EQ(Send(control, WM_GETFONT), 0);
    EXPECT_EQ(Send(control, WM_SETFONT, 0x1234, 1), 0);
    EXPECT_EQ(Send(control, WM_GETFONT), 0x1234);
    EXPECT_EQ(+Record(control).Font, 0x1234);
    EXPECT_TRUE(spy.calls.empty());
}

TEST_F(ControlProcedure, OptionBitsAreSetAndCleared) {
    HCTL control = CreateRun();
    // Each step works on the bits the one before left. Setting 1 twice keeps 1, and setting 0x8004
    // adds to it for 0x8005. Clearing 2, which is not set, changes nothing, and clearing 0x8001
    // leaves 4.
    const std::tuple<UINT, WPARAM, WORD> steps[] = {
        {LM_SETOPTIONS, 1, 1},        {LM_SETOPTIONS, 1, 1},        {LM_SETOPTIONS, 0x8004, 0x8005},
        {LM_CLEAROPTIONS, 2, 0x8005}, {LM_CLEAROPTIONS, 0x8001, 4},
    };
    for (auto [message, bits, expected] : steps) {
        EXPECT_EQ(Send(control, message, bits), 0);
        EXPECT_EQ(+Record(control).OptionFlags, expected);
    }
}

// The selection modes, short for the tables below.
constexpr BYTE NONE = MULTISELECT_NONE;
constexpr BYTE SIMPLE = MULTISELECT_SIMPLE;
constexpr BYTE EXTENDED = MULTISELECT_EXTENDED;

// A message that ends in the host's default processing, handled first or not.
struct PassedOn {
    const char* name;
    BYTE multiSelect;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    UINT before = 0;  // a message its handling sends, which default processing sees first
};

// The control may act on a message first, but what default processing gets must be the message as
// it was sent, and its answer must come back to the sender.
class PassedOnToDefaultProcessing : public ControlProcedure, public testing::WithParamInterface<PassedOn> {};

TEST_P(PassedOnToDefaultProcessing, WithTheirArgumentsUnchanged) {
    const PassedOn& c = GetParam();
    HCTL control = CreateRun();
    Record(control).MultiSelect = c.multiSelect;
    // Forty lines give the keys, scroll messages and mouse something to move over.
    for (int line = 0; line < 40; ++line) {
        ASSERT_EQ(host_.InvokeMethod(control, METHOD_ADDITEM, "line " + std::to_string(line)), 0);
    }
    Send(control, WM_PAINT);  // the first paint fits the window to whole rows
    DefaultProcSpy spy(host_);
    EXPECT_EQ(Send(control, c.message, c.wParam, c.lParam), DefaultProcSpy::DEFAULT_ANSWER);
    // The count is exact, so a message passed on twice fails, and so does an extra one that the
    // table does not name in before.
    ASSERT_EQ(spy.calls.size(), c.before != 0 ? 2u : 1u);
    if (c.before != 0) {
        EXPECT_EQ(spy.calls.front().message, c.before);
    }
    // The message itself comes last: what its handling sends is processed before it is passed on.
    const DefaultProcSpy::Call& call = spy.calls.back();
    EXPECT_EQ(call.control, control);
    EXPECT_EQ(call.window, Window(control));
    EXPECT_EQ(call.message, c.message);
    EXPECT_EQ(call.wParam, c.wParam);
    EXPECT_EQ(call.lParam, c.lParam);
}

// Arguments that show they arrive as they were sent.
constexpr LPARAM ANY = 0x00120034;
constexpr LPARAM REPEATED_KEY = 0x00150001;
constexpr LPARAM KEY_SCAN_CODE = 0x00480001;
// A mouse position, x 20 in the low word and y 40 in the high word.
constexpr LPARAM POINTER = MAKELONG(20, 40);

// The rows mix messages the control acts on with ones it has no interest in, since both have to
// end the same way. A row without before expects a single call.
const PassedOn PASSED_ON[] = {
    {"Size", NONE, WM_SIZE, 0, ANY},
    {"Paint", NONE, WM_PAINT, 0, ANY},
    {"SetFocus", NONE, WM_SETFOCUS, 0, ANY},
    {"KillFocus", NONE, WM_KILLFOCUS, 0, ANY},
    {"LeftDoubleClick", NONE, WM_LBUTTONDBLCLK, 1, ANY},
    {"CheckTopIndex", NONE, HM_CHECKPROPERTY, PROPERTY_TOPINDEX, ANY},
    {"SetBackColor", NONE, HM_SETPROPERTY, PROPERTY_BACKCOLOR, ANY},
    {"SetForeColor", NONE, HM_SETPROPERTY, PROPERTY_FORECOLOR, ANY},
    {"SetMultiSelect", NONE, HM_SETPROPERTY, PROPERTY_MULTISELECT, ANY},
    {"SetListIndex", NONE, HM_SETPROPERTY, PROPERTY_LISTINDEX, ANY},
    {"GetCtlName", NONE, HM_GETPROPERTY, PROPERTY_CTLNAME, ANY},
    {"GetListCount", NONE, HM_GETPROPERTY, PROPERTY_LISTCOUNT, ANY},
    {"AMethodOfTheHosts", NONE, HM_METHOD, 4, ANY},
    {"AMessageOfNoOnesOwn", NONE, 0x7777, 9, ANY},
    // Keys that move nothing.
    {"ReturnKey", EXTENDED, WM_KEYDOWN, VK_RETURN, REPEATED_KEY},
    {"Key31", EXTENDED, WM_KEYDOWN, 31, REPEATED_KEY},
    {"Key41", EXTENDED, WM_KEYDOWN, 41, REPEATED_KEY},
    {"ShiftKey", EXTENDED, WM_KEYDOWN, VK_SHIFT, REPEATED_KEY},
    {"LetterA", EXTENDED, WM_KEYDOWN, 0x41, REPEATED_KEY},
    // The keys the control handles.
    {"DownKeyInNoneMode", NONE, WM_KEYDOWN, VK_DOWN, ANY},
    {"SpaceKey", SIMPLE, WM_KEYDOWN, VK_SPACE, KEY_SCAN_CODE},
    {"PageUpKey", SIMPLE, WM_KEYDOWN, VK_PRIOR, KEY_SCAN_CODE},
    {"PageDownKey", SIMPLE, WM_KEYDOWN, VK_NEXT, KEY_SCAN_CODE},
    {"EndKey", SIMPLE, WM_KEYDOWN, VK_END, KEY_SCAN_CODE},
    {"HomeKey", SIMPLE, WM_KEYDOWN, VK_HOME, KEY_SCAN_CODE},
    {"LeftKey", SIMPLE, WM_KEYDOWN, VK_LEFT, KEY_SCAN_CODE},
    {"UpKey", SIMPLE, WM_KEYDOWN, VK_UP, KEY_SCAN_CODE},
    {"RightKey", SIMPLE, WM_KEYDOWN, VK_RIGHT, KEY_SCAN_CODE},
    {"DownKey", SIMPLE, WM_KEYDOWN, VK_DOWN, KEY_SCAN_CODE},
    // Scrolling.
    {"VerticalLineDown", NONE, WM_VSCROLL, SB_LINEDOWN, 0x00050000},
    {"VerticalEndScroll", NONE, WM_VSCROLL, SB_ENDSCROLL, 0},
    {"HorizontalLineRight", NONE, WM_HSCROLL, SB_LINERIGHT, 0x00030000},
    {"SetTopIndex", NONE, HM_SETPROPERTY, PROPERTY_TOPINDEX, 0},
    // The mouse and the drag timer.
    {"LeftButtonDown", EXTENDED, WM_LBUTTONDOWN, MK_LBUTTON, POINTER, WM_SETFOCUS},  // the press takes the focus
    {"MouseMove", EXTENDED, WM_MOUSEMOVE, MK_LBUTTON, POINTER},
    {"Timer", EXTENDED, WM_TIMER, MK_LBUTTON, POINTER},
    {"LeftButtonUp", EXTENDED, WM_LBUTTONUP, MK_LBUTTON, POINTER},
    {"CancelMode", EXTENDED, WM_CANCELMODE, MK_LBUTTON, POINTER},
};

INSTANTIATE_TEST_SUITE_P(Messages, PassedOnToDefaultProcessing, testing::ValuesIn(PASSED_ON),
                         test_support::CaseNames{});

TEST_F(ControlProcedure, SizeAndFocusMessagesSetTheirFlags) {
    HCTL control = CreateRun();
    // Cleared first, so that the 1 below can only come from WM_SIZE.
    Record(control).SizeChanged = 0;
    Send(control, WM_SIZE);
    EXPECT_EQ(+Record(control).SizeChanged, 1);
    Send(control, WM_SETFOCUS);
    EXPECT_EQ(+Record(control).HasFocus, 1);
    Send(control, WM_KILLFOCUS);
    EXPECT_EQ(+Record(control).HasFocus, 0);
}

// Unlike the properties set in the table above, HScroll is answered with 0 by the control itself
// and does not reach default processing.
TEST_F(ControlProcedure, SettingHScrollMarksTheLayoutOnly) {
    HCTL control = CreateRun();
    // The paint comes before the flag is cleared, so the 1 seen later is due to the property and
    // not to creation.
    Send(control, WM_PAINT);
    Record(control).LayoutChanged = 0;
    DefaultProcSpy spy(host_);
    EXPECT_EQ(Send(control, HM_SETPROPERTY, PROPERTY_HSCROLL), 0);
    EXPECT_EQ(+Record(control).LayoutChanged, 1);
    EXPECT_TRUE(spy.calls.empty());
}

TEST_F(ControlProcedure, MeasureItemGivesTheRowHeightInPixels) {
    HCTL control = CreateRun();
    // At 15 twips a pixel, 195 twips are 13 pixels and 300 are 20. A height of 0 gives 13 as well,
    // the same as the 195 a new control starts with.
    const std::pair<LONG, WORD> cases[] = {{195, 13}, {0, 13}, {300, 20}};
    for (auto [twips, pixels] : cases) {
        Record(control).ItemHeightTwips = twips;
        // The seven words are a 16-bit MEASUREITEMSTRUCT: word 3 is itemWidth, word 4 itemHeight,
        // and the last two hold itemData.
        FarValue<std::array<WORD, 7>> item;
        EXPECT_EQ(Send(control, HN_MEASUREITEM, 0, item.lParam()), 0);
        EXPECT_EQ((*item)[4], pixels) << twips;
        EXPECT_EQ((*item)[3], 0) << "only itemHeight is written";
    }
}

TEST_F(ControlProcedure, TabStopMessageWithMoreThanTwentyStopsChangesNothing) {
    HCTL control = CreateRun();
    FarValue<std::array<INT16, 21>> stops;
    // Twenty stops is the most that is taken. With 21 the answer is 0, and neither the count nor
    // Tabs is touched; the same array with a count of 20 is accepted with 1.
    EXPECT_EQ(Send(control, LM_SETTABSTOPS, 21, stops.lParam()), 0);
    EXPECT_EQ(+Record(control).TabCount, 0);
    EXPECT_EQ(+Record(control).Tabs, 0u);
    EXPECT_EQ(Send(control, LM_SETTABSTOPS, 20, stops.lParam()), 1);
    EXPECT_EQ(+Record(control).TabCount, 20);
}

}  // namespace
