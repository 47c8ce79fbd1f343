// A small control library for testing the host: a data segment with a
// control model (class "ProbeBox", default name "Probe", a 48-byte record),
// its property and event lists, and a control procedure that notes what
// reaches it and hands everything but WM_CREATE to default processing.
#pragma once

#include <vector>

#include "host/module.h"
#include "host/vbapi.h"
#include "support/platform_fixture.h"

namespace probe {

constexpr WORD RECORD_SIZE = 48;
constexpr WORD CLASS_STYLE = CS_DBLCLKS;
constexpr DWORD WINDOW_STYLE = WS_CHILD | WS_BORDER;
// Property numbers: positions in the property list.
constexpr WORD CTL_NAME_PROPERTY = 0;
constexpr WORD LEVEL_PROPERTY = 1;  // the control's own
constexpr WORD BACK_COLOR_PROPERTY = 2;
constexpr WORD FORE_COLOR_PROPERTY = 3;
constexpr WORD TAG_PROPERTY = 4;  // a standard property the host does not answer
constexpr WORD PROPERTY_COUNT = 5;
// Event numbers: positions in the event list.
constexpr WORD CLICK_EVENT = 0;
constexpr WORD GOT_FOCUS_EVENT = 1;
constexpr WORD LOST_FOCUS_EVENT = 2;
constexpr WORD SLIDE_EVENT = 3;  // the control's own: left As Single, code As Integer, right As Single
constexpr WORD KEY_DOWN_EVENT = 4;
constexpr WORD MOUSE_DOWN_EVENT = 5;
constexpr WORD MOUSE_UP_EVENT = 6;
constexpr WORD EVENT_COUNT = 7;

struct Message {
    HCTL control;
    HWND window;
    UINT message;
    SEGPTR record;  // what HostDerefControl answered when the message arrived
};

struct Observations {
    HINSTANCE instance = 0;
    WORD dataSelector = 0;
    WORD initVersion = 0;
    WORD initRuntime = 0;
    WORD initAnswer = 1;    // 0 makes VBINITCC refuse without registering
    LONG createAnswer = 0;  // what WM_CREATE answers
    bool recordZeroAtCreate = false;
    std::vector<Message> messages;

    std::vector<Message> Received(UINT message) const;
};

// What the library saw; Reset before each test.
Observations& Observed();
void Reset();

const ModuleDefinition& Module();
FARPROC ControlProcedure();
WORD ModelOffset();  // in the data segment

}  // namespace probe

// A fresh platform with the probe library loaded and one form.
class ProbeHostTest : public PlatformTest {
protected:
    void SetUp() override {
        probe::Reset();
        ASSERT_NE(platform_.LoadControlLibrary(probe::Module()), 0);
        form_ = host_.CreateForm(0, 0, 320, 240);
        ASSERT_NE(form_, 0);
    }

    HCTL Create(const std::string& name = "") {
        platform::host::ControlCreation made = host_.CreateControl(form_, "ProbeBox", name, 10, 10, 100, 60);
        EXPECT_NE(made.control, 0u);
        return made.control;
    }

    HWND form_ = 0;
};
