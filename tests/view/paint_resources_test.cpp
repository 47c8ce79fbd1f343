// What a paint takes it gives back, and what it does when it cannot have
// what it needs.
#include "platform/gdi/gdi_state.h"
#include "platform/kernel/kernel.h"
#include "platform/user/user.h"
#include "store/line_store.h"
#include "view/line_buffer.h"
#include "view/list_options.h"
#include "view/paint_fixture.h"
#include "view/paint_test_library.h"

namespace {

namespace gdi = platform::gdi;

void* NoMemory(std::size_t) {
    return nullptr;
}

class NoLineBufferTest : public PaintTest {
protected:
    void TearDown() override {
        InstallLineBufferHeap(nullptr);
        PaintTest::TearDown();
    }
};

TEST_F(PaintTest, AThreeDPaintGivesBackItsContextPensAndBrushAndUnlocksTheBlock) {
    CreateControl(200, 120);
    Record()->ListStyle = LIST_STYLE_THREE_D;
    AppendLines(20);
    Select(1);
    Record()->HasFocus = 1;

    Paint();

    const gdi::GdiState& state = gdi::Gdi();
    EXPECT_FALSE(state.contexts.Any([&](const gdi::DeviceContext& dc) { return dc.window == window_; }));
    EXPECT_FALSE(
        state.pens.Any([](const gdi::Pen& pen) { return pen.colour == kShadowGrey || pen.colour == kLightGrey; }));
    EXPECT_FALSE(state.brushes.Any([](const gdi::Brush& brush) { return brush.colour == kNavy; }));
    EXPECT_EQ(platform::kernel::GlobalLockCount(Record()->BlockBuffer), 0);
}

// A record address kept across the resize reads freed bytes: the sanitizer
// build stops there.
TEST_F(PaintTest, TheRecordMayMoveWhileThePaintResizesTheWindow) {
    CreateControl(200, 125);  // not whole rows: the paint resizes
    AppendLines(20);
    const HGLOBAL recordBlock = host_.ControlRecordBlock(control_);
    int moves = 0;
    paint_test::OnSize([&] {
        if (platform::kernel::GlobalLockCount(recordBlock) != 0) return;
        platform::kernel::GlobalMove(recordBlock);
        ++moves;
    });
    platform::user::MoveWindow(window_, kControlX, kControlY, 200, 125, 0);
    ASSERT_EQ(Record()->SizeChanged, 1);

    Paint();

    EXPECT_GT(moves, 1);
    EXPECT_EQ(Record()->VisibleRows, 7);
    EXPECT_EQ(Record()->RowHeight, 16);
    EXPECT_EQ(OuterHeight(), 7 * 16);
    const Snapshot painted = Capture();
    EXPECT_TRUE(painted.SameRows(Reference("Line 6", 6 * 16), 6 * 16, 7 * 16 - 2));
}

TEST_F(NoLineBufferTest, WithoutALineBufferOnlyTheBackgroundIsDrawn) {
    CreateControl(200, 120);
    AppendLines(5);
    Select(0);
    Record()->HasFocus = 1;
    InstallLineBufferHeap(NoMemory);
    Smear();

    Paint();

    const Snapshot painted = Capture();
    EXPECT_TRUE(painted.Uniform(0, 0, painted.width, painted.height, kWhite));
    EXPECT_FALSE(gdi::Gdi().contexts.Any([&](const gdi::DeviceContext& dc) { return dc.window == window_; }));
}

TEST_F(PaintTest, AControlThatLostItsStoreShowsOnlyTheBackground) {
    CreateControl(200, 120);
    AppendLines(5);
    CloseLineStore(Record());
    Smear();

    Paint();

    const Snapshot painted = Capture();
    EXPECT_TRUE(painted.Uniform(0, 0, painted.width, painted.height, kWhite));
}

}  // namespace
