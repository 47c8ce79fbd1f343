// The window on Windows: the form's own real window inside a top-level
// window of Windows (desktop_window_win32.h), painted by the control and the
// host themselves through the Win32 platform.
#include <algorithm>

#include "desktop_window_win32.h"
#include "platform/win32/user/window_store.h"
#include "screen.h"

namespace view {

struct Screen::System {
    System(ViewerForm& viewerForm, const std::string& title, WindowSize size)
        : form(viewerForm), window(title, size.width, size.height) {}

    ViewerForm& form;
    DesktopWindow window;
    bool barShown = false;
    // Where the list stood at the last Show: the drag timer's scrolling
    // moves it with no input to tell of it.
    LONG topIndex = -1;
    LONG listIndex = -1;
};

Screen::Screen(ViewerForm& form, const std::string& title, std::optional<WindowSize> size)
    : system_(std::make_unique<System>(form, title, size ? *size : FittedWindowSize(DesktopWindow::UsableArea()))),
      madeSize_(system_->window.ClientSize()) {
    system_->window.Adopt(win32::user::RealOf(form.Form()), win32::user::RealOf(form.ControlWindow()));
}

Screen::~Screen() = default;

void Screen::SetTitle(const std::string& title) {
    system_->window.SetTitle(title);
}

std::optional<ViewerInput> Screen::NextInput(std::chrono::milliseconds wait) {
    return system_->window.NextInput(static_cast<std::uint32_t>(std::max<long long>(wait.count(), 0)));
}

bool Screen::Show(const std::optional<LoadProgress>& progress) {
    System& s = *system_;
    bool changed = progress.has_value() || s.barShown;
    if (progress) {
        s.window.DrawProgress(*progress);
    } else if (s.barShown) {
        s.window.RepaintAll();  // what the bar covered
    }
    s.barShown = progress.has_value();
    const LONG topIndex = s.form.TopIndex();
    const LONG listIndex = s.form.ListIndex();
    if (topIndex != s.topIndex || listIndex != s.listIndex) changed = true;
    s.topIndex = topIndex;
    s.listIndex = listIndex;
    return changed;
}

std::uint32_t Screen::Now() const {
    return system_->window.Now();
}

}  // namespace view
