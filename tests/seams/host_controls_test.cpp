// The host's controls on the platform's windows: the control window made
// from its model on the form and bound to the control before WM_CREATE, its
// default processing, its destruction, and the colours the form gives it.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/common/gdi/gdi.h"
#include "platform/common/kernel/kernel.h"
#include "platform/common/user/user.h"
#include "support/probe/probe_library.h"

namespace {

namespace kernel = platform::kernel;
namespace user = platform::user;
using platform::host::ControlCreation;

using ControlCreationTest = ProbeHostTest;

// The probe notes the control, window and record as WM_CREATE reaches it. Comparing these with
// what the host answers afterwards shows that the binding was already in place when the message
// arrived.
TEST_F(ControlCreationTest, CreateArrivesWithTheControlKnownAndItsRecordZeroFilled) {
    HCTL control = Create();
    std::vector<probe::Message> creates = probe::Observed().Received(WM_CREATE);
    ASSERT_EQ(creates.size(), 1u);
    EXPECT_EQ(creates[0].control, control);
    EXPECT_EQ(creates[0].window, host_.ControlWindow(control));
    EXPECT_NE(creates[0].record, 0u);
    EXPECT_TRUE(probe::Observed().recordZeroAtCreate);
    // The record is a block of global memory of exactly the size the probe's model asks for, and
    // HostDerefControl must point at that same block.
    HGLOBAL record = host_.ControlRecordBlock(control);
    EXPECT_EQ(kernel::GlobalSize(record), probe::RECORD_SIZE);
    EXPECT_EQ(kernel::GlobalSegPtr(record), HostDerefControl(control));
}

TEST_F(ControlCreationTest, TheWindowComesFromTheModelOnTheForm) {
    HWND window = host_.ControlWindow(Create());
    // The mask keeps only the bits the model asks for. All of them must be set, while other bits
    // in the window's style are ignored.
    EXPECT_EQ(user::GetWindowStyle(window) & probe::WINDOW_STYLE, probe::WINDOW_STYLE);
    EXPECT_EQ(GetParent(window), form_);
    RECT outer;
    GetWindowRect(window, &outer);
    // The right and bottom of a window rectangle lie just past the window, so the differences are
    // its full width and height.
    EXPECT_EQ(outer.right - outer.left, 100);
    EXPECT_EQ(outer.bottom - outer.top, 60);
}

TEST_F(ControlCreationTest, AControlByModelPositionIsTheSame) {
    // The explicit std::size_t selects the call that takes a model's position instead of its name.
    // The empty control name asks for a default one, which is why Probe1 is expected below.
    ControlCreation made = host_.CreateControl(form_, std::size_t{0}, "", 0, 0, 50, 50);
    EXPECT_NE(made.control, 0u);
    EXPECT_EQ(made.answer, 0);
    EXPECT_EQ(host_.ControlName(made.control), "Probe1");
}

TEST_F(ControlCreationTest, DefaultNamesTakeTheLowestFreeNumberOnTheForm) {
    HCTL first = Create();
    HCTL second = Create();
    HCTL named = Create("Chosen");
    EXPECT_EQ(host_.ControlName(first), "Probe1");
    EXPECT_EQ(host_.ControlName(second), "Probe2");
    EXPECT_EQ(host_.ControlName(named), "Chosen");
    host_.DestroyControl(first);
    // Probe2 is still in use and Probe1 has just been freed, so the next default name is Probe1
    // and not Probe3.
    EXPECT_EQ(host_.ControlName(Create()), "Probe1");
    // Numbers are counted for each form separately, so a second form starts at Probe1 although the
    // first form has a control of that name.
    HWND other = host_.CreateForm(400, 0, 200, 200);
    EXPECT_EQ(host_.ControlName(host_.CreateControl(other, "ProbeBox", "", 0, 0, 20, 20).control), "Probe1");
}

TEST_F(ControlCreationTest, ARefusedCreationAnswersAndLeavesNothing) {
    // Taken before the attempt, so that an equal count afterwards shows no block was left behind.
    DWORD blocks = kernel::GlobalBlockCount();
    // The probe answers WM_CREATE with this value, and an answer other than zero refuses the
    // creation. The host passes the same number on in made.answer and gives 0 as the control.
    probe::Observed().createAnswer = 30000;
    ControlCreation made = host_.CreateControl(form_, "ProbeBox", "", 0, 0, 50, 50);
    EXPECT_EQ(made.control, 0u);
    EXPECT_EQ(made.answer, 30000);
    std::vector<probe::Message> creates = probe::Observed().Received(WM_CREATE);
    // The refused control is never returned to the caller, so its window and handle can only be
    // learned from the probe's log. Neither may lead anywhere afterwards.
    ASSERT_EQ(creates.size(), 1u);
    EXPECT_FALSE(user::IsWindow(creates[0].window));
    EXPECT_EQ(HostControlFromWindow(creates[0].window), 0u);
    EXPECT_EQ(HostDerefControl(creates[0].control), 0u);
    EXPECT_EQ(kernel::GlobalBlockCount(), blocks) << "the record is freed";
    EXPECT_EQ(probe::Observed().messages.size(), 1u)
        << "after refusing, the control hears nothing, not even WM_DESTROY";
}

TEST_F(ControlCreationTest, DestroyingSendsDestroyWhileTheRecordLivesThenFreesIt) {
    DWORD blocks = kernel::GlobalBlockCount();
    HCTL control = Create();
    HWND window = host_.ControlWindow(control);
    host_.DestroyControl(control);
    std::vector<probe::Message> destroys = probe::Observed().Received(WM_DESTROY);
    ASSERT_EQ(destroys.size(), 1u);
    EXPECT_EQ(destroys[0].control, control);
    // The record noted with WM_DESTROY is not null, so the control could still reach its data
    // while handling the message. The block count at the end shows the record was freed after
    // that.
    EXPECT_NE(destroys[0].record, 0u);
    EXPECT_FALSE(user::IsWindow(window));
    EXPECT_FALSE(host_.IsControl(control));
    EXPECT_EQ(kernel::GlobalBlockCount(), blocks);
}

TEST_F(ControlCreationTest, DestroyingTheFormDestroysItsControls) {
    HCTL first = Create();
    HCTL second = Create();
    host_.DestroyForm(form_);
    // One WM_DESTROY for each of the two controls, although the test destroys only the form.
    EXPECT_EQ(probe::Observed().Received(WM_DESTROY).size(), 2u);
    EXPECT_FALSE(host_.IsControl(first));
    EXPECT_FALSE(host_.IsControl(second));
    EXPECT_FALSE(user::IsWindow(form_));
}

// These calls throw instead of answering an error value. Position 1 lies past the ProbeBox model
// at position 0, and 999 and 42 are numbers that no call here handed out as a form or a control.
TEST_F(ControlCreationTest, UnknownFormsAndModelsAreTheDriversMistake) {
    EXPECT_THROW(host_.CreateControl(form_, "NoSuchBox", "", 0, 0, 10, 10), std::invalid_argument);
    EXPECT_THROW(host_.CreateControl(form_, std::size_t{1}, "", 0, 0, 10, 10), std::invalid_argument);
    EXPECT_THROW(host_.CreateControl(HWND{999}, "ProbeBox", "", 0, 0, 10, 10), std::invalid_argument);
    EXPECT_THROW(host_.ControlName(HCTL{42}), std::invalid_argument);
}

TEST_F(ControlCreationTest, ControlFromWindowKnowsOnlyLiveControlWindows) {
    HCTL control = Create();
    const HWND window = host_.ControlWindow(control);
    EXPECT_EQ(HostControlFromWindow(window), control);
    EXPECT_EQ(HostControlFromWindow(form_), 0u);
    EXPECT_EQ(HostControlFromWindow(0), 0u);
    // The same question again, after two windows that are no controls: those misses must not
    // disturb the answer for a live control. Once the control is destroyed, its old window answers
    // 0 as well.
    EXPECT_EQ(HostControlFromWindow(window), control);
    host_.DestroyControl(control);
    EXPECT_EQ(HostControlFromWindow(window), 0u);
}

TEST_F(ControlCreationTest, DefaultProcessingOfPaintValidatesTheWindow) {
    HWND window = host_.ControlWindow(Create());
    // On Windows a window needs painting while its parent does, whose paint would cover it.
    platform::user::ValidateRect(form_, nullptr);
    platform::user::InvalidateRect(window, nullptr, 1);
    ASSERT_TRUE(platform::user::NeedsPaint(window));
    // The message is sent straight to the window and nothing else validates it between the two
    // checks, so only the handling of WM_PAINT can have cleared the need.
    SendMessage(window, WM_PAINT, 0, 0);
    EXPECT_FALSE(platform::user::NeedsPaint(window));
}

TEST(ControlLifetime, ThePlatformDestroysTheControlsItStillHolds) {
    // There is no fixture here to clear the probe, because the platform has to be created and
    // destroyed within the test itself.
    probe::Reset();
    {
        platform::Platform platform;
        ASSERT_NE(platform.LoadControlLibrary(probe::Module()), 0);
        HWND form = platform.Host().CreateForm(0, 0, 100, 100);
        platform.Host().CreateControl(form, "ProbeBox", "", 0, 0, 20, 20);
    }
    // This is checked after the block closes, since WM_DESTROY is expected from the platform's
    // destructor. The probe's log outlives the platform and can still be read.
    EXPECT_EQ(probe::Observed().Received(WM_DESTROY).size(), 1u);
}

// ---- The form's share: background and control colours ----

TEST_F(ControlCreationTest, TheFormPaintsItsBackgroundWhite) {
    HDC context = platform::gdi::GetDC(form_);
    RECT all{0, 0, 320, 240};
    // The form is first filled with black, so that a white pixel later must come from the form's
    // own painting and not from what was there before.
    HBRUSH black = platform::gdi::CreateSolidBrush(RGB(0, 0, 0));
    platform::gdi::FillRect(context, &all, black);
    platform::gdi::ReleaseDC(form_, context);
    platform::gdi::DeleteObject(black);
    user::InvalidateRect(form_, nullptr, 1);
    // Paints at once if the window needs it. The pixel read next, (300, 200), lies inside the area
    // that was filled with black.
    user::UpdateWindow(form_);
    EXPECT_EQ(platform::gdi::GetWindowPixel(form_, 300, 200), RGB(255, 255, 255));
    EXPECT_FALSE(user::NeedsPaint(form_));
}

// Plays the part of a control asking its form for colours: it keeps one control, that control's
// window and a context on it, and sends the form the question a control would send before
// painting.
class CtlColor : public ProbeHostTest {
protected:
    void SetUp() override {
        ProbeHostTest::SetUp();
        control_ = Create();
        window_ = host_.ControlWindow(control_);
        context_ = GetDC(window_);
    }
    void TearDown() override { ReleaseDC(window_, context_); }

    // Sends WM_CTLCOLOR to the parent with the context as the first parameter and the window in
    // the low word of the second. The answer is the brush; the text and background colours are set
    // in the context as a side effect, which the tests read back.
    HBRUSH Ask() {
        return static_cast<HBRUSH>(SendMessage(GetParent(window_), WM_CTLCOLOR, context_, MAKELONG(window_, 0)));
    }

    // The colour a brush paints, read back from the control's window.
    COLORREF PaintedBy(HBRUSH brush) {
        RECT cell{0, 0, 4, 4};
        // If the brush is refused, nothing is drawn and the pixel keeps the colour of the last
        // successful fill. The test of the control's own colours relies on this.
        FillRect(context_, &cell, brush);
        return platform::gdi::GetPixel(context_, 1, 1);
    }

    HCTL control_ = 0;
    HWND window_ = 0;
    HDC context_ = 0;
};

TEST_F(CtlColor, DefaultsAreBlackOnWhite) {
    // Both colours are set to something unlike the defaults first, so that black and white can
    // only come from the form's answer.
    SetTextColor(context_, RGB(9, 9, 9));
    SetBkColor(context_, RGB(9, 9, 9));
    HBRUSH brush = Ask();
    ASSERT_NE(brush, 0);
    EXPECT_EQ(GetTextColor(context_), RGB(0, 0, 0));
    EXPECT_EQ(GetBkColor(context_), RGB(255, 255, 255));
    EXPECT_EQ(PaintedBy(brush), RGB(255, 255, 255));
}

TEST_F(CtlColor, TheControlsColoursAndOneBrushOfItsBackColor) {
    host_.SetForeColor(control_, RGB(200, 0, 0));
    host_.SetBackColor(control_, RGB(0, 0, 200));
    HBRUSH brush = Ask();
    EXPECT_EQ(GetTextColor(context_), RGB(200, 0, 0));
    EXPECT_EQ(GetBkColor(context_), RGB(0, 0, 200));
    EXPECT_EQ(PaintedBy(brush), RGB(0, 0, 200));
    EXPECT_EQ(Ask(), brush) << "the same brush while the colour stays";

    host_.SetBackColor(control_, RGB(0, 150, 0));
    HBRUSH remade = Ask();
    EXPECT_EQ(PaintedBy(remade), RGB(0, 150, 0));
    // The order matters: the new brush has just painted this pixel green. A stale handle leaves it
    // so, whereas a brush still alive would turn it back to RGB(0, 0, 200).
    EXPECT_EQ(PaintedBy(brush), RGB(0, 150, 0)) << "the old brush is gone; a stale handle paints nothing";
}

TEST_F(CtlColor, AWindowThatIsNoControlGetsNoBrush) {
    // The form names itself as the window asking. It is not a control, so the answer is 0 and no
    // brush.
    EXPECT_EQ(SendMessage(form_, WM_CTLCOLOR, context_, MAKELONG(form_, 0)), 0);
}

}  // namespace
