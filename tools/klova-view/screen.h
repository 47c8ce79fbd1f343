// The desktop window that shows the viewer's form, each system's own
// (screen_posix.cpp: SDL2 showing the reference platform's pixels;
// screen_win32.cpp: a real window of Windows holding the form's real
// window), with a progress bar over the form while lines are still coming
// in; and the input people give it.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "load_progress.h"
#include "no_window.h"
#include "viewer_form.h"
#include "viewer_input.h"
#include "window_size.h"

namespace view {

class Screen {
public:
    // A window whose client area is of the size given, or else most of the
    // display's usable area, showing the form. Throws NoWindow, with the
    // reason, when no window can be had.
    Screen(ViewerForm& form, const std::string& title, std::optional<WindowSize> size);
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    ~Screen();

    void SetTitle(const std::string& title);
    // The next input within wait (no wait: only what came already); none
    // when nothing came.
    std::optional<ViewerInput> NextInput(std::chrono::milliseconds wait);
    // Shows the form as it was last painted, with the progress bar over it
    // while there is progress to show; whether what shows may have changed.
    bool Show(const std::optional<LoadProgress>& progress);
    // The client area's size as the window was made.
    WindowSize MadeSize() const { return madeSize_; }
    // Milliseconds on the clock of the input's times.
    std::uint32_t Now() const;

private:
    struct System;
    std::unique_ptr<System> system_;
    WindowSize madeSize_;
};

}  // namespace view
