// Outside run mode a control shows its name on the parent's background.
#include "platform/common/gdi/gdi.h"
#include "platform/common/user/user.h"
#include "store/library_values.h"
#include "view/paint_fixture.h"

using namespace klova;

namespace {

constexpr COLORREF CREAM = RGB(255, 255, 200);
constexpr COLORREF MAROON = RGB(128, 0, 0);

class DesignPaintTest : public PaintTest {
protected:
    void SetUp() override {
        PaintTest::SetUp();
        host_.SetMode(MODE_DESIGN);
        CreateControl(160, 60);
        host_.SetBackColor(control_, CREAM);
        host_.SetForeColor(control_, MAROON);
    }

    // The paint and, as the window system delivers it, the one that follows
    // when hiding the bars has uncovered more of the client area.
    void PaintAsDelivered() {
        Paint();
        platform::user::UpdateWindow(window_);
    }
};

TEST_F(DesignPaintTest, ShowsTheNameAtTheTopLeftWithoutScrollBars) {
    ASSERT_EQ(RecordedHostMode, MODE_DESIGN);
    ASSERT_EQ(host_.ControlName(control_), "Klova1");
    Smear();

    PaintAsDelivered();

    EXPECT_FALSE(platform::user::GetScrollBarState(window_, SB_HORZ).shown);
    EXPECT_FALSE(platform::user::GetScrollBarState(window_, SB_VERT).shown);
    const Snapshot painted = Capture();
    const Snapshot expected = Reference("Klova1", 0, MAROON, CREAM);
    EXPECT_TRUE(painted.SameRows(expected, 0, painted.height));
}

TEST_F(DesignPaintTest, LaysOutNothingAndLeavesTheNameToTheHost) {
    DWORD name = 0;
    ASSERT_EQ(host_.HostGetControlProperty(control_, 0, &name), 0);

    PaintAsDelivered();

    EXPECT_TRUE(host_.IsString(name));
    EXPECT_EQ(Record()->RowHeight, 0);
    EXPECT_EQ(Record()->VisibleRows, 0);
    EXPECT_EQ(OuterHeight(), 60);
}

TEST_F(DesignPaintTest, WritesAScreenshot) {
    PaintAsDelivered();

    EXPECT_TRUE(platform::gdi::WriteWindowPng(window_, ScreenshotPath("design_mode.png")));
}

}  // namespace
