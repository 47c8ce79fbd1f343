/*
 * Decides whether a press is a single or double click by comparing it with the one remembered
 * press, which each call replaces or clears.
 */
#include "platform/common/user/double_click.h"

#include <cstdlib>

#include "platform/common/user/user.h"

namespace platform::user {
namespace {

constexpr DWORD DOUBLE_CLICK_TIME = 500;
constexpr int DOUBLE_CLICK_REACH = 2;

struct Press {
    HWND window = 0;
    POINT screen{0, 0};
    DWORD time = 0;
};
Press lastPress;

}  // namespace

UINT PressMessage(HWND window, WORD classStyle, POINT screen) {
    // Unsigned subtraction keeps the elapsed time right when the 32-bit clock wraps; 500 ms still
    // counts, 501 does not.
    const bool second = (classStyle & CS_DBLCLKS) != 0 && lastPress.window == window &&
                        CurrentTime() - lastPress.time <= DOUBLE_CLICK_TIME &&
                        std::abs(screen.x - lastPress.screen.x) <= DOUBLE_CLICK_REACH &&
                        std::abs(screen.y - lastPress.screen.y) <= DOUBLE_CLICK_REACH;
    lastPress = second ? Press{} : Press{window, screen, CurrentTime()};
    return second ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
}

void ForgetPress() {
    lastPress = Press{};
}

}  // namespace platform::user
