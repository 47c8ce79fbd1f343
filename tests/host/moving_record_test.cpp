// Every message handler on a record that the host moves at each
// dereference: one that kept the record's address across a call that lets
// the host move it would read freed memory, which the sanitizers report.
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "host/control_procedure.h"
#include "host/exports.h"
#include "host/library_values.h"
#include "host/messages.h"
#include "selection/mouse_selection.h"
#include "selection/selection_modes.h"
#include "support/case_names.h"
#include "support/far_value.h"
#include "support/store_fixture.h"

namespace {

using test_support::PrintTo;

struct Message {
    const char* name;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Calls KLOVACTLPROC directly for the control of StoreTest, whose window is a double. The set-up
// therefore supplies what a real window and creation would have left: the mode, the font's
// measures, the lines and the row layout.
class MovingRecord : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // As a run-mode creation records it.
        RecordedHostMode = MODE_RUN;
        windows.metrics.tmHeight = 16;
        windows.metrics.tmAveCharWidth = 8;
        // Paints asked of the window double run through the control procedure at once. A paint set
        // off inside another handler thus dereferences the record, and moves it, while that
        // handler is still at work.
        windows.onPaint = [this](HWND window) { KLOVACTLPROC(control, window, WM_PAINT, 0, 0); };
        AppendLines(0, LINES);
        // Laid out as for a window of ten rows, which the window double cannot measure.
        Record()->RowHeight = 16;
        // Record() is called again for each field, because each dereference moves the record and a
        // pointer kept from the call before would be stale.
        Record()->VisibleRows = 10;
        Record()->LayoutChanged = 0;
        Record()->MultiSelect = MULTISELECT_EXTENDED;
    }
    void TearDown() override {
        // The callback holds this object and the mode is one value for the whole library, so
        // neither may outlast the test. The request is released before StoreTest takes its
        // surroundings down.
        windows.onPaint = nullptr;
        RecordedHostMode = 0;
        request_.reset();
        StoreTest::TearDown();
    }

    LONG Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return KLOVACTLPROC(control, WINDOW, message, wParam, lParam);
    }

    // A property request for element 0 with this value, at a far address.
    LPARAM Request(LONG data) {
        // Mapped at the first request, after SetUp has reset the platform.
        if (!request_) request_.emplace();
        **request_ = PropertyRequest{data, 0, 0, 0};
        return request_->lParam();
    }
    // Reads the cell that Request filled and the handler may have overwritten. Request must have
    // been called before, since the optional is empty until then.
    LONG Answered() { return (**request_).data; }

    static constexpr LONG LINES = 12000;  // three blocks

    std::optional<FarValue<PropertyRequest>> request_;
};

// Each case runs on a fixture of its own, so Drag, Tick and Release arrive with no Press before
// them in the same test.
const Message HANDLED_MESSAGES[] = {
    {"Paint", WM_PAINT, 0, 0},
    {"FocusGained", WM_SETFOCUS, 0, 0},
    {"FocusLost", WM_KILLFOCUS, 0, 0},
    {"KeyDown", WM_KEYDOWN, VK_DOWN, 0},
    {"KeyPageDown", WM_KEYDOWN, VK_NEXT, 0},
    {"KeyEnd", WM_KEYDOWN, VK_END, 0},
    {"KeyPageUp", WM_KEYDOWN, VK_PRIOR, 0},
    {"KeyHome", WM_KEYDOWN, VK_HOME, 0},
    {"KeyUp", WM_KEYDOWN, VK_UP, 0},
    {"KeyRight", WM_KEYDOWN, VK_RIGHT, 0},
    {"KeyLeft", WM_KEYDOWN, VK_LEFT, 0},
    {"ColumnRight", WM_HSCROLL, SB_LINERIGHT, 0},
    {"RowDown", WM_VSCROLL, SB_LINEDOWN, 0},
    {"RowUp", WM_VSCROLL, SB_LINEUP, 0},
    {"PageDown", WM_VSCROLL, SB_PAGEDOWN, 0},
    {"PageUp", WM_VSCROLL, SB_PAGEUP, 0},
    {"Thumb", WM_VSCROLL, SB_THUMBTRACK, 7},
    {"Press", WM_LBUTTONDOWN, MK_LBUTTON, MAKELONG(3, 20)},
    {"Drag", WM_MOUSEMOVE, MK_LBUTTON, MAKELONG(3, 60)},
    {"Tick", WM_TIMER, DRAG_TIMER_ID, 0},
    {"Release", WM_LBUTTONUP, 0, 0},
    {"Refresh", HM_METHOD, METHOD_REFRESH, 0},
    {"BackColor", HM_SETPROPERTY, PROPERTY_BACKCOLOR, 0},
};

class HandledMessage : public MovingRecord, public testing::WithParamInterface<Message> {};

TEST_P(HandledMessage, LeavesTheListWhole) {
    const Message& message = GetParam();
    Send(message.message, message.wParam, message.lParam);
    EXPECT_EQ(Field(Record()->ListCount), LINES);
    // Lines are kept 5000 to a block, so 0 and 4999 are the ends of the first block, 5000 starts
    // the second and 11999 is the last line of the third. Reading them all makes the store change
    // blocks after the message.
    for (LONG index : {0, 4999, 5000, LINES - 1}) EXPECT_EQ(Fetch(index), LineText(index));
}

INSTANTIATE_TEST_SUITE_P(Messages, HandledMessage, testing::ValuesIn(HANDLED_MESSAGES), test_support::CaseNames{});

TEST_F(MovingRecord, KeysMoveTheCaretAndTheView) {
    Send(WM_KEYDOWN, VK_END);
    EXPECT_EQ(Field(Record()->ListIndex), LINES - 1);
    // With ten visible rows the last page starts at 12000 - 10 = 11990, and one page up from there
    // is 11980.
    EXPECT_EQ(Field(Record()->TopIndex), LINES - 10);
    Send(WM_VSCROLL, SB_PAGEUP);
    EXPECT_EQ(Field(Record()->TopIndex), LINES - 20);
}

TEST_F(MovingRecord, PropertiesAndTabStopsReachTheCaretLine) {
    Record()->ListIndex = 5001;
    EXPECT_EQ(Send(HM_SETPROPERTY, PROPERTY_SELECTED, Request(-1)), 0);
    EXPECT_EQ(Send(HM_SETPROPERTY, PROPERTY_ITEMDATA, Request(77)), 0);
    EXPECT_EQ(Send(HM_GETPROPERTY, PROPERTY_SELECTED, Request(0)), 0);
    EXPECT_EQ(Answered(), -1);
    EXPECT_EQ(Send(HM_GETPROPERTY, PROPERTY_ITEMDATA, Request(0)), 0);
    EXPECT_EQ(Answered(), 77);
    EXPECT_EQ(Send(HM_GETPROPERTY, PROPERTY_LIST, Request(0)), 0);

    const FarValue<std::array<INT16, 2>> stops(std::array<INT16, 2>{2, 5});
    EXPECT_EQ(Send(LM_SETTABSTOPS, 2, stops.lParam()), 1);
    // The second stop is sent as 5 and recorded as 20, so the record does not hold the numbers as
    // they were sent.
    EXPECT_EQ(Field(Record()->TabStops[1]), 20);

    Record()->TopIndex = 3;
    // The write is answered with 0 but has no effect: TopIndex stays 3 and does not become the 0
    // that was sent.
    EXPECT_EQ(Send(HM_SETPROPERTY, PROPERTY_TOPINDEX, 0), 0);
    EXPECT_EQ(Field(Record()->TopIndex), 3);
}

TEST_F(MovingRecord, ExportsAndClearStartFromTheWindow) {
    // The export is given only the window and has to find the control, and through it the record,
    // by itself.
    EXPECT_EQ(SELECTRANGE(WINDOW, -1, 10, 20), 0);
    EXPECT_EQ(Field(Record()->AnchorIndex), 0);
    EXPECT_EQ(Send(HM_METHOD, METHOD_CLEAR, 0), 0);
    EXPECT_EQ(Field(Record()->ListCount), 0);
}

}  // namespace
