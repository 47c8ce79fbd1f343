// The viewer's top-level window on Windows, by the real API: a caption, a
// frame to resize it by, a close box; the form's real window as its child
// filling the client area; Windows' input as the viewer's. Plain types
// only: the file behind it includes <windows.h>, whose names clash with the
// seam's 16-bit ones, and no seam header.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "load_progress.h"
#include "viewer_input.h"
#include "window_size.h"

namespace view {

class DesktopWindow {
public:
    // Throws NoWindow when Windows makes no window.
    DesktopWindow(const std::string& title, int clientWidth, int clientHeight);
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;
    // Hands the form's window back as the top-level window it was, hidden,
    // so that its owner destroys it as its own.
    ~DesktopWindow();

    // Makes the real window (the form) a child filling the client area and
    // shows the window, the keyboard focus on focus (the control) whenever
    // the window has it.
    void Adopt(void* form, void* focus);
    void SetTitle(const std::string& title);
    // The desktop's work area: the screen less the task bar.
    static WindowSize UsableArea();
    WindowSize ClientSize() const;

    // The next input within wait milliseconds (0: only what came already).
    // The messages that the viewer does not take go to their windows, each
    // an input of kind Other; the keys and the left button's client-area
    // messages come as the viewer's input instead, and the pointer is held
    // by the window from a press to the release.
    std::optional<ViewerInput> NextInput(std::uint32_t wait);

    // Draws the progress bar over the client area, children included.
    void DrawProgress(const LoadProgress& progress);
    // Has the whole client area painted afresh, children included.
    void RepaintAll();

    std::uint32_t Now() const;

    // What the window's own procedure hears: the size, the close box, the
    // focus.
    void Heard(const ViewerInput& input) { heard_.push_back(input); }
    void* Focus() const { return focus_; }

private:
    std::optional<ViewerInput> Translate(const void* message);

    void* window_ = nullptr;
    void* form_ = nullptr;
    void* focus_ = nullptr;
    unsigned long formStyle_ = 0;  // before it was adopted
    std::deque<ViewerInput> heard_;
    bool buttonHeld_ = false;
    struct {
        int x, y;
    } lastMove_{-1, -1};   // on the screen
    int wheelTurned_ = 0;  // of the wheel's delta, what makes no whole step yet
};

}  // namespace view
