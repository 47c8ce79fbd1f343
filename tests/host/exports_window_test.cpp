// The exports take a window where a control is meant. Given one that is no
// Klova control (none at all, the form, a destroyed control's, a handle never
// made, a control of another class, whose record is not laid out as Klova's)
// each export answers 30003 and changes nothing anywhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/far_bytes.h"
#include "driver/faulty_file_system.h"
#include "host/exports.h"
#include "host/messages.h"
#include "store/block_record.h"
#include "support/case_names.h"
#include "support/klova_control_fixture.h"
#include "support/probe/probe_library.h"

namespace {

using test_support::PrintTo;

constexpr INT16 ERR_BAD_ARGUMENT = 30003;

// Form, DestroyedControl and ProbeControl name windows that exist only once a fixture is set up,
// so the parameter carries the kind and StrayWindowOf finds or makes the window during the test.
enum class Stray { Handle, Form, DestroyedControl, ProbeControl };

struct StrayWindow {
    const char* name;
    Stray kind;
    HWND handle = 0;  // for Stray::Handle
};

class ExportsOnAStrayWindow : public KlovaControlTest, public testing::WithParamInterface<StrayWindow> {
protected:
    void SetUp() override {
        KlovaControlTest::SetUp();
        probe::Reset();
        ASSERT_NE(platform_.LoadControlLibrary(probe::Module()), 0);
        control_ = CreateRun();
        // Five lines, indexes 0 to 4, so that the range 0 to 3 given to SELECTRANGE below lies
        // inside the list.
        for (const char* text : {"zero", "one", "two", "three", "four"}) {
            ASSERT_EQ(host_.InvokeMethod(control_, METHOD_ADDITEM, text), 0);
        }
        probe_ = host_.CreateControl(form_, "ProbeBox", "", 250, 10, 100, 60).control;
        ASSERT_NE(probe_, 0u);
    }

    HWND StrayWindowOf(const StrayWindow& stray) {
        switch (stray.kind) {
            case Stray::Handle:
                return stray.handle;
            case Stray::Form:
                return form_;
            case Stray::DestroyedControl: {
                const HCTL gone = CreateRun();
                // The window is asked for while the control still exists; after DestroyControl
                // there is no control left to ask.
                const HWND window = Window(gone);
                host_.DestroyControl(gone);
                return window;
            }
            case Stray::ProbeControl:
                return Window(probe_);
        }
        // The switch covers all four kinds, so this is reached only by a value outside the
        // enumeration.
        return 0;
    }

    // The Klova control's record and block buffer, and the probe's record, byte by byte.
    std::vector<BYTE> Everything() {
        const auto* record = reinterpret_cast<const BYTE*>(&Record(control_));
        std::vector<BYTE> bytes(record, record + sizeof(ControlRecord));
        const HGLOBAL buffer = Record(control_).BlockBuffer;
        // The record holds the buffer as a global handle, so it is locked for the copy and the
        // lock is matched by an unlock before anything else runs.
        const auto* block = static_cast<const BYTE*>(GlobalLock(buffer));
        bytes.insert(bytes.end(), block, block + BLOCK_BYTES);
        GlobalUnlock(buffer);
        // The local name probe does not hide the namespace here, because a name before :: is
        // looked up among namespaces and types only.
        const auto* probe = static_cast<const BYTE*>(MapSL(host_.HostDerefControl(probe_), probe::RECORD_SIZE));
        bytes.insert(bytes.end(), probe, probe + probe::RECORD_SIZE);
        return bytes;
    }

    HCTL control_ = 0;
    HCTL probe_ = 0;
};

// Arguments the Klova control would take: only the window is wrong.
TEST_P(ExportsOnAStrayWindow, AnswerBadArgumentAndChangeNothing) {
    // The window comes before the snapshot and before the file calls are counted: for
    // DestroyedControl, getting it creates and destroys a whole control, and that work must not
    // show up as something the exports did.
    const HWND window = StrayWindowOf(GetParam());
    const std::vector<BYTE> before = Everything();
    driver::FaultyFileSystem files;
    const driver::FarBytes text("not for this window");
    EXPECT_EQ(ADDLINE(window, text.Address()), ERR_BAD_ARGUMENT);
    EXPECT_EQ(ADJUSTCOLOR(window, 1, 1, 2, 3), ERR_BAD_ARGUMENT);
    EXPECT_EQ(SELECTRANGE(window, -1, 0, 3), ERR_BAD_ARGUMENT);
    EXPECT_EQ(files.CallCount(), 0) << "no list file was touched";
    EXPECT_EQ(Everything(), before);
    EXPECT_EQ(host_.LastErrorCode(), 0) << "no error text went to the host";
}

// Each entry runs on a fixture of its own. The handle member is left out where the kind decides
// the window, and 0 given as a handle stands for no window at all.
INSTANTIATE_TEST_SUITE_P(Exports, ExportsOnAStrayWindow,
                         testing::Values(StrayWindow{"NoWindow", Stray::Handle, 0}, StrayWindow{"TheForm", Stray::Form},
                                         StrayWindow{"ADestroyedControlsWindow", Stray::DestroyedControl},
                                         StrayWindow{"AHandleNeverMade0999", Stray::Handle, 0x0999},
                                         StrayWindow{"AHandleNeverMadeBEEF", Stray::Handle, 0xBEEF},
                                         StrayWindow{"AHandleNeverMadeFFFF", Stray::Handle, 0xFFFF},
                                         StrayWindow{"AControlOfAnotherClass", Stray::ProbeControl}),
                         test_support::CaseNames{});

// Adds nothing to its base; it is there to give the test below a fixture without a parameter, and
// the test sets up the probe in its own body.
class ExportsOnAnotherClass : public KlovaControlTest {};

// The other side of the refusal: with a probe control on the same form, a Klova control's window
// is still accepted. The colour 255, 0, 0 must arrive in that control's own record as RGB(255, 0,
// 0), so an export that refused every window would fail here.
TEST_F(ExportsOnAnotherClass, StillServeTheControlsOwnWindows) {
    probe::Reset();
    ASSERT_NE(platform_.LoadControlLibrary(probe::Module()), 0);
    host_.SetMode(MODE_RUN);
    ASSERT_NE(host_.CreateControl(form_, "ProbeBox", "", 250, 10, 100, 60).control, 0u);
    HCTL control = CreateRun();
    EXPECT_EQ(ADJUSTCOLOR(Window(control), 1, 255, 0, 0), 0);
    EXPECT_EQ(+Record(control).LightLineColor, RGB(255, 0, 0));
}

}  // namespace
