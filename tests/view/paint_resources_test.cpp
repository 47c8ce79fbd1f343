// What a paint takes it gives back, and what it does when it cannot have
// what it needs.
#include "platform/common/kernel/kernel.h"
#include "platform/common/user/user.h"
#include "platform/common/window_system.h"
#include "platform/reference/gdi/gdi_state.h"
#include "store/line_store.h"
#include "store/list_options.h"
#include "view/line_buffer.h"
#include "view/paint_fixture.h"

using namespace klova;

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
        state.pens.Any([](const gdi::Pen& pen) { return pen.colour == SHADOW_GREY || pen.colour == LIGHT_GREY; }));
    EXPECT_FALSE(state.brushes.Any([](const gdi::Brush& brush) { return brush.colour == NAVY; }));
    EXPECT_EQ(platform::kernel::GlobalLockCount(Record()->BlockBuffer), 0);
}

// The window system installed before, but after every call through which a paint
// can reach the host (the window resized, a bar shown or hidden, a message
// sent) the host's memory moves, as it may during any of them.
class RecordMovingWindowSystem final : public WindowSystemWrapper {
public:
    explicit RecordMovingWindowSystem(HGLOBAL record)
        : WindowSystemWrapper(InstalledWindowSystem()), record_(record), previous_(InstallWindowSystem(this)) {}
    RecordMovingWindowSystem(const RecordMovingWindowSystem&) = delete;
    RecordMovingWindowSystem& operator=(const RecordMovingWindowSystem&) = delete;
    ~RecordMovingWindowSystem() override { InstallWindowSystem(previous_); }

    BOOL SetWindowPos(HWND window, HWND after, INT16 x, INT16 y, INT16 cx, INT16 cy, UINT flags) override {
        const BOOL done = Target().SetWindowPos(window, after, x, y, cx, cy, flags);
        Move();
        return done;
    }
    void ShowScrollBar(HWND window, INT16 bar, BOOL show) override {
        Target().ShowScrollBar(window, bar, show);
        Move();
    }
    LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
        const LRESULT result = Target().SendMessage(window, message, wParam, lParam);
        Move();
        return result;
    }

    int moves = 0;

private:
    void Move() {
        if (platform::kernel::GlobalLockCount(record_) != 0) return;
        platform::kernel::GlobalMove(record_);
        ++moves;
    }

    HGLOBAL record_;
    WindowSystem* previous_;
};

// A record address kept across one of those calls reads freed bytes: the
// sanitizer build stops there.
TEST_F(PaintTest, TheRecordMayMoveWheneverThePaintReachesTheHost) {
    CreateControl(200, 125);  // not whole rows: the paint resizes
    Record()->ListStyle = LIST_STYLE_THREE_D;
    Record()->HScroll = 1;
    AppendLines(20);
    platform::user::MoveWindow(window_, CONTROL_X, CONTROL_Y, 200, 150, 0);
    RecordMovingWindowSystem moving(host_.ControlRecordBlock(control_));

    Paint();

    EXPECT_GE(moving.moves, 3);
    EXPECT_EQ(Record()->RowHeight, 18);
    EXPECT_EQ(Record()->VisibleRows, 7);
    EXPECT_EQ(OuterHeight(), 7 * 18 + 17);
    EXPECT_EQ(Record()->LayoutChanged, 0);
    const Snapshot painted = Capture();
    EXPECT_TRUE(painted.SameRows(Reference("Line 3", 1 + 3 * 18), 2 + 3 * 18, 1 + 3 * 18 + 16));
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
    EXPECT_TRUE(painted.Uniform(0, 0, painted.width, painted.height, WHITE));
    EXPECT_FALSE(gdi::Gdi().contexts.Any([&](const gdi::DeviceContext& dc) { return dc.window == window_; }));
}

TEST_F(PaintTest, AControlThatLostItsStoreShowsOnlyTheBackground) {
    CreateControl(200, 120);
    AppendLines(5);
    CloseLineStore(*Record());
    Smear();

    Paint();

    const Snapshot painted = Capture();
    EXPECT_TRUE(painted.Uniform(0, 0, painted.width, painted.height, WHITE));
}

}  // namespace
