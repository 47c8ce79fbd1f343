/*
 * Checks which events the host records, both those a control fires through HostFireEvent and those
 * the host raises itself when a window message gets default processing. The first kind is read
 * back from FiredEvents and the second from StandardEvents. Events go by their number in the probe
 * model's own event list, and each record carries the name found there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/probe/probe_library.h"

namespace {

using platform::host::ERR_ILLEGAL_FUNCTION_CALL;
using platform::host::RaisedEvent;

using HostEvents = ProbeHostTest;

TEST_F(HostEvents, FiredEventsAreRecordedWithTheirParametersReadThroughTheirAddresses) {
    HCTL control = Create();
    float left = 75.0f;
    INT16 code = 4;
    float right = -1.5f;
    // One address for each parameter, in the order the event declares them: Single, Integer,
    // Single.
    void* block[] = {&left, &code, &right};
    EXPECT_EQ(HostFireEvent(control, probe::SLIDE_EVENT, block), 0);
    left = 0.0f;  // what counts is the value when the event was raised

    ASSERT_EQ(host_.FiredEvents().size(), 1u);
    const RaisedEvent& fired = host_.FiredEvents()[0];
    EXPECT_EQ(fired.control, control);
    EXPECT_EQ(fired.event, probe::SLIDE_EVENT);
    EXPECT_EQ(fired.name, "Slide");
    ASSERT_EQ(fired.parameters.size(), 3u);
    EXPECT_EQ(fired.parameters[0].single, 75.0f);
    // The Integer is recorded by its type alone, and still holds its place so that the third
    // parameter stays third.
    EXPECT_EQ(fired.parameters[1].type, 1);
    EXPECT_EQ(fired.parameters[1].single, std::nullopt) << "a type the host does not read";
    EXPECT_EQ(fired.parameters[2].single, -1.5f);
}

TEST_F(HostEvents, AStandardEventFiredByTheControlIsRecordedByName) {
    HCTL control = Create();
    // Click has no parameters, so no block is needed.
    EXPECT_EQ(HostFireEvent(control, probe::CLICK_EVENT, nullptr), 0);
    ASSERT_EQ(host_.FiredEvents().size(), 1u);
    EXPECT_EQ(host_.FiredEvents()[0].name, "Click");
    EXPECT_TRUE(host_.FiredEvents()[0].parameters.empty());
}

TEST_F(HostEvents, UnknownEventsAndControlsAreRefused) {
    HCTL control = Create();
    float value = 1.0f;
    // The block is a full one, so the refusals below are due to the event number or the control
    // alone.
    void* block[] = {&value, &value, &value};
    // Events are numbered from 0, so the count is the first number past the list.
    EXPECT_EQ(HostFireEvent(control, probe::EVENT_COUNT, block), ERR_ILLEGAL_FUNCTION_CALL);
    EXPECT_EQ(HostFireEvent(0, probe::SLIDE_EVENT, block), ERR_ILLEGAL_FUNCTION_CALL);
    EXPECT_TRUE(host_.FiredEvents().empty());
}

// A message sent to the control's window and the names of the events it must raise, in order.
struct StandardEventCase {
    UINT message;
    std::vector<std::string> raised;
};

TEST_F(HostEvents, DefaultProcessingRaisesTheStandardEventsTheModelLists) {
    HCTL control = Create();
    HWND window = host_.ControlWindow(control);
    const StandardEventCase cases[] = {
        {WM_SETFOCUS, {"GotFocus"}},
        {WM_KILLFOCUS, {"LostFocus"}},
        {WM_LBUTTONDOWN, {"MouseDown"}},
        {WM_LBUTTONUP, {"MouseUp", "Click"}},
        {WM_KEYDOWN, {"KeyDown"}},
        {WM_LBUTTONDBLCLK, {}},  // DblClick, MouseMove and KeyPress are not in the probe's list
        {WM_MOUSEMOVE, {}},
        {WM_CHAR, {}},
        {WM_TIMER, {}},
    };
    for (const StandardEventCase& c : cases) {
        // Without this the events of the case before would be counted again for this message.
        host_.ClearEvents();
        SendMessage(window, c.message, 0, 0);
        std::vector<std::string> raised;
        for (const RaisedEvent& event : host_.StandardEvents()) {
            EXPECT_EQ(event.control, control);
            // The number recorded has to lead back to the same name through the model's list.
            EXPECT_EQ(host_.Models()[0].EventName(event.event), event.name);
            raised.push_back(event.name);
        }
        // The order counts too: WM_LBUTTONUP must give MouseUp and then Click.
        EXPECT_EQ(raised, c.raised) << c.message;
        EXPECT_TRUE(host_.FiredEvents().empty()) << "the host's own events are kept apart";
    }
}

}  // namespace
