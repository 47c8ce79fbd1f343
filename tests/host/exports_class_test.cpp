// The exports take a window; one whose control is of another class has a
// record that is not laid out as the control's, and is refused.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "host/exports.h"
#include "platform_host/probe_library.h"
#include "support/klova_control_fixture.h"

namespace {

// Sets a control of the probe library's class beside the Klova fixture, so the exports meet a live
// control that is not theirs.
class ExportsOnAnotherClass : public KlovaControlTest {
protected:
    void SetUp() override {
        KlovaControlTest::SetUp();
        probe::Reset();
        // The class ProbeBox comes from the probe library, so the library is loaded before the
        // control is created.
        ASSERT_NE(platform_.LoadControlLibrary(probe::Module()), 0);
        host_.SetMode(MODE_RUN);
        probe_ = host_.CreateControl(form_, "ProbeBox", "", 250, 10, 100, 60).control;
        ASSERT_NE(probe_, 0u);
    }
    // Returns a copy of the bytes, dereferenced afresh at each call, so that a copy taken before
    // the exports run can be compared with one taken after.
    std::vector<BYTE> ProbeRecord() {
        const auto* bytes = static_cast<const BYTE*>(MapSL(host_.HostDerefControl(probe_), probe::kRecordSize));
        return {bytes, bytes + probe::kRecordSize};
    }
    HCTL probe_ = 0;
};

TEST_F(ExportsOnAnotherClass, AnswerBadArgumentAndWriteNothing) {
    const std::vector<BYTE> before = ProbeRecord();
    HWND window = Window(probe_);
    char text[] = "not for this control";
    // The text has a real far address, so the window is the only argument left to refuse.
    SEGPTR far = MapLS(text, sizeof text);
    EXPECT_EQ(ADDLINE(window, far), 30003);
    EXPECT_EQ(ADJUSTCOLOR(window, 1, 1, 2, 3), 30003);
    EXPECT_EQ(SELECTRANGE(window, -1, 0, 0), 30003);
    UnMapLS(far);
    EXPECT_EQ(ProbeRecord(), before);
}

TEST_F(ExportsOnAnotherClass, StillServeTheControlsOwnWindows) {
    HCTL control = CreateRun();
    EXPECT_EQ(ADJUSTCOLOR(Window(control), 1, 255, 0, 0), 0);
    EXPECT_EQ(+Record(control).LightLineColor, RGB(255, 0, 0));
}

}  // namespace
