// The Win32 platform's window table: 16-bit handles from 0x1000 up, never
// given out twice, each bound to its real window by the window's first
// message and forgotten at its last, WM_NCDESTROY.
#include "platform/win32/user/window_store.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/common/platform.h"
#include "platform/common/user/user.h"
#include "platform/win32/native/native.h"

namespace {

namespace user = platform::user;
namespace native = win32::native;
namespace store = win32::user;

// One message as Recorder got it, with the state of the table at that moment; looking it up after
// the test's call would come too late for a window already destroyed.
struct Heard {
    HWND window;
    UINT message;
    bool bound;  // the table knew the window's real one then
};
// A window procedure is a plain function without a place for test data, so what it hears and what
// it answers are globals, which SetUp puts back before each test.
std::vector<Heard> heard;
LRESULT createAnswer = 0;

// A window counts as bound only if the table leads from the handle to a real window and from that
// back to the same handle.
LRESULT Recorder(HWND window, UINT message, WPARAM, LPARAM) {
    const native::Window real = store::RealOf(window);
    heard.push_back(Heard{window, message, real != nullptr && store::HandleOf(real) == window});
    return message == WM_CREATE ? createAnswer : 0;
}

class Win32WindowStore : public testing::Test {
protected:
    void SetUp() override {
        heard.clear();
        createAnswer = 0;
        ASSERT_TRUE(user::RegisterClass({"Win32StoreRecorder", 0, Recorder}));
    }

    // With a parent the window is a child of it; with 0 it stands on its own.
    HWND Create(HWND parent = 0) {
        return user::CreateWindow("Win32StoreRecorder", parent != 0 ? WS_CHILD : 0, 0, 0, 50, 50, parent);
    }

    platform::Platform platform_;
};

TEST_F(Win32WindowStore, HandlesCountUpFrom0x1000AndAreNeverGivenOutAgain) {
    const HWND first = Create();
    const HWND second = Create(first);
    EXPECT_EQ(first, 0x1000);
    EXPECT_EQ(second, 0x1001);
    ASSERT_TRUE(user::DestroyWindow(second));
    EXPECT_EQ(Create(first), 0x1002);
    // Answering WM_CREATE with -1 makes Windows give the creation up, so Create returns 0. The
    // attempt still uses up 0x1003, which is why the next window gets 0x1004.
    createAnswer = -1;
    EXPECT_EQ(Create(first), 0);
    createAnswer = 0;
    EXPECT_EQ(Create(first), 0x1004) << "a refused creation's handle is not given again either";
}

TEST_F(Win32WindowStore, TheFirstMessageBindsTheWindowSoThatCreateCarriesItsHandle) {
    const HWND window = Create();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front().message, WM_CREATE) << "Windows' own earlier messages are not delivered";
    for (const Heard& h : heard) {
        EXPECT_EQ(h.window, window);
        EXPECT_TRUE(h.bound) << h.message;
    }
    EXPECT_EQ(store::AllHandles(), std::vector<HWND>{window});
}

TEST_F(Win32WindowStore, ARefusedCreationLeavesNoEntry) {
    createAnswer = -1;
    EXPECT_EQ(Create(), 0);
    ASSERT_FALSE(heard.empty());
    // Create returned 0, so the handle the refused window had is known only from the messages it
    // was sent.
    EXPECT_EQ(store::Find(heard.front().window), nullptr);
    EXPECT_TRUE(store::AllHandles().empty());
    EXPECT_EQ(user::WindowCount(), 0u);
}

TEST_F(Win32WindowStore, AWindowAndItsChildrenAreForgottenAtTheirLastMessage) {
    const HWND parent = Create();
    const HWND child = Create(parent);
    // The real windows are fetched before the destruction, since afterwards the table no longer
    // leads to them, and the reverse lookups below need them.
    const native::Window realParent = store::RealOf(parent);
    const native::Window realChild = store::RealOf(child);
    heard.clear();
    ASSERT_TRUE(user::DestroyWindow(parent));
    std::vector<HWND> destroyed;
    for (const Heard& h : heard) {
        if (h.message != WM_DESTROY) continue;
        destroyed.push_back(h.window);
        EXPECT_TRUE(h.bound) << "WM_DESTROY comes while the table still knows the window";
    }
    // Destroying the parent takes the child with it, and WM_DESTROY reaches the parent first.
    EXPECT_EQ(destroyed, (std::vector<HWND>{parent, child}));
    for (const HWND gone : {parent, child}) {
        EXPECT_EQ(store::Find(gone), nullptr);
        EXPECT_EQ(store::RealOf(gone), nullptr);
    }
    EXPECT_EQ(store::HandleOf(realParent), 0);
    EXPECT_EQ(store::HandleOf(realChild), 0);
    EXPECT_EQ(user::WindowCount(), 0u);
}

TEST_F(Win32WindowStore, HandlesRunOutAfter0xFFFFAndStartOverAfterAReset) {
    // The counter is wider than a handle: a 16-bit one would wrap from 0xFFFF to 0 and the loop
    // would not end. It runs through 61,440 handles.
    for (DWORD expected = 0x1000; expected <= 0xFFFF; ++expected) {
        ASSERT_EQ(store::ReserveWindow(store::WindowEntry{}), expected);
        // No real window is made for the reservation, so it is dropped before the next one. Its
        // number stays used, as the next round expects one higher.
        store::DropPending();
    }
    EXPECT_EQ(store::ReserveWindow(store::WindowEntry{}), 0);
    user::Reset();
    ASSERT_TRUE(user::RegisterClass({"Win32StoreRecorder", 0, Recorder}));
    EXPECT_EQ(Create(), 0x1000);
}

}  // namespace
