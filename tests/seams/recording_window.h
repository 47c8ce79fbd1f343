// A fixture for window system tests: a clean window system, window classes
// whose procedure records every message, and a hook to answer or react.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "platform/common/user/user.h"

namespace user_test {

namespace user = platform::user;

struct Message {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;

    bool operator==(const Message&) const = default;
};

// Prints messages readably when an expectation fails.
void PrintTo(const Message&, std::ostream*);

// left, top, right, bottom, for comparing rectangles.
using Corners = std::array<int, 4>;
inline Corners CornersOf(const RECT& r) {
    return Corners{r.left, r.top, r.right, r.bottom};
}

inline constexpr const char* PLAIN_CLASS = "Recorder";
inline constexpr const char* DOUBLE_CLICK_CLASS = "DoubleClickRecorder";
inline constexpr const char* REDRAW_CLASS = "RedrawRecorder";  // CS_HREDRAW | CS_VREDRAW

class RecordingWindowTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    HWND Create(DWORD style, INT16 x, INT16 y, INT16 width, INT16 height, HWND parent = 0,
                const char* className = PLAIN_CLASS);

    // Every recorded message of one kind, in order.
    std::vector<Message> Received(UINT message) const;
    std::vector<Message> Received(HWND window, UINT message) const;
    void Forget() { log.clear(); }

    // Called for every message after it is recorded; its answer is the
    // procedure's. The default answers 0.
    static std::function<LRESULT(const Message&)> onMessage;
    static std::vector<Message> log;

private:
    static LRESULT Procedure(HWND, UINT, WPARAM, LPARAM);
};

}  // namespace user_test
