// A run-mode control filled with lines and painted once, and a log of the
// window services that show in which order a scroll sets a thumb and paints.
#pragma once

#include <string>
#include <vector>

#include "host/messages.h"
#include "store/lines.h"
#include "support/called_from.h"
#include "support/klova_control_fixture.h"

// Logs every thumb set, with its bar, position and redraw flag, and every
// device context taken (a paint or a measurement takes one), then lets the
// window system installed before answer.
class ScrollCallLog final : public WindowSystemWrapper {
public:
    ScrollCallLog() : WindowSystemWrapper(InstalledWindowSystem()), previous_(InstallWindowSystem(this)) {}
    ScrollCallLog(const ScrollCallLog&) = delete;
    ScrollCallLog& operator=(const ScrollCallLog&) = delete;
    ~ScrollCallLog() override { InstallWindowSystem(previous_); }

    INT16 SetScrollPos(HWND window, INT16 bar, INT16 pos, BOOL redraw) override {
        calls.push_back(std::string(bar == SB_VERT ? "vthumb " : "hthumb ") + std::to_string(pos) +
                        (redraw != 0 ? "" : " without redraw"));
        return Target().SetScrollPos(window, bar, pos, redraw);
    }
    HDC GetDC(HWND window) override {
        calls.emplace_back("dc");
        return Target().GetDC(window);
    }

    std::vector<std::string> calls;

private:
    WindowSystem* previous_;
};

class ScrollTest : public KlovaControlTest {
protected:
    // The first line appended already lays the rows out; the paint makes sure.
    HCTL MakeList(LONG lines, WORD options = 0, test_support::Caller caller = test_support::Caller::current()) {
        const test_support::CalledFrom trace(caller, "MakeList");
        const HCTL control = CreateRun();
        AppendLines(control, lines);
        Send(control, WM_PAINT);
        if (options != 0) Send(control, LM_SETOPTIONS, options);
        return control;
    }
    void AppendLines(HCTL control, LONG count, const char* text = "line",
                     test_support::Caller caller = test_support::Caller::current()) {
        const test_support::CalledFrom trace(caller, "AppendLines");
        for (LONG i = 0; i < count; ++i) ASSERT_EQ(AppendLine(ControlRef(Window(control), control), text), 0) << i;
    }
    INT16 Thumb(HCTL control, INT16 bar = SB_VERT) { return GetScrollPos(Window(control), bar); }
    INT16 RangeMaximum(HCTL control, INT16 bar = SB_VERT) {
        INT16 minimum = 0;
        INT16 maximum = 0;
        GetScrollRange(Window(control), bar, &minimum, &maximum);
        return maximum;
    }
};
