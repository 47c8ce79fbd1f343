/*
 * Records the messages that windows of three registered classes receive and lets a test answer
 * them. SetUp resets the window system, empties the log and registers the classes, all with the
 * same Procedure. Create makes windows of them, and what arrives goes into the log that both forms
 * of Received filter. Log and hook are static, because a window procedure has no fixture object to
 * reach, so they would outlive a test if SetUp did not clear them.
 */
#include "seams/recording_window.h"

#include <ostream>

namespace user_test {

std::function<LRESULT(const Message&)> RecordingWindowTest::onMessage;
std::vector<Message> RecordingWindowTest::log;

void PrintTo(const Message& m, std::ostream* out) {
    *out << "{window " << m.window << ", message 0x" << std::hex << m.message << std::dec << ", wParam " << m.wParam
         << ", lParam (" << static_cast<INT16>(LOWORD(m.lParam)) << ", " << static_cast<INT16>(HIWORD(m.lParam))
         << ")}";
}

LRESULT RecordingWindowTest::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const Message m{window, message, wParam, lParam};
    // Recorded before the hook runs, so messages the hook itself causes come later in the log.
    log.push_back(m);
    return onMessage ? onMessage(m) : 0;
}

void RecordingWindowTest::SetUp() {
    user::Reset();
    log.clear();
    onMessage = nullptr;
    ASSERT_TRUE(user::RegisterClass({PLAIN_CLASS, 0, Procedure}));
    ASSERT_TRUE(user::RegisterClass({DOUBLE_CLICK_CLASS, CS_DBLCLKS, Procedure}));
    ASSERT_TRUE(user::RegisterClass({REDRAW_CLASS, CS_HREDRAW | CS_VREDRAW, Procedure}));
}

void RecordingWindowTest::TearDown() {
    // The hook may capture the fixture that is about to go.
    onMessage = nullptr;
    user::Reset();
}

HWND RecordingWindowTest::Create(DWORD style, INT16 x, INT16 y, INT16 width, INT16 height, HWND parent,
                                 const char* className) {
    const HWND window = user::CreateWindow(className, style, x, y, width, height, parent);
    EXPECT_NE(window, 0);
    return window;
}

std::vector<Message> RecordingWindowTest::Received(UINT message) const {
    std::vector<Message> found;
    for (const Message& m : log)
        if (m.message == message) found.push_back(m);
    return found;
}

std::vector<Message> RecordingWindowTest::Received(HWND window, UINT message) const {
    std::vector<Message> found;
    for (const Message& m : Received(message))
        if (m.window == window) found.push_back(m);
    return found;
}

}  // namespace user_test
