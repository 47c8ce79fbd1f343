// One run of klova-view on the test's X server: its window found by its
// title, driven with xdotool, its status read back from the title, and its
// output and exit status once a key ends it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/reference/gdi/framebuffer.h"
#include "platform/common/kernel/temporary_folder.h"
#include "view_tool/child_process.h"
#include "view_tool/virtual_display.h"

namespace view_tool {

// What the title tells: "klova-view  lines.txt  loading 42%  ListCount 84000  ListIndex 0  TopIndex 0
// Selected 0", and a notice of lines not loaded after it.
struct TitleStatus {
    std::string input;
    bool loading = false;
    long listCount = -1;
    long listIndex = -1;
    long topIndex = -1;
    long selected = -1;
    std::string notice;
};
std::optional<TitleStatus> ParseTitle(const std::string& title);

struct Ending {
    std::optional<int> status;  // none: it did not end in time
    std::string output;
    std::string errors;
};

class ViewerSession {
public:
    // Starts the command (the viewer, or a shell that pipes into it) with the
    // display's environment and waits for the viewer's window.
    ViewerSession(const VirtualDisplay& display, const std::vector<std::string>& command);
    ViewerSession(const ViewerSession&) = delete;
    ViewerSession& operator=(const ViewerSession&) = delete;

    bool HasWindow() const { return !window_.empty(); }

    // Polls the title until the check holds; a test failure naming what was
    // awaited when it does not within the deadline. The last status read.
    TitleStatus WaitFor(const std::string& what, const std::function<bool(const TitleStatus&)>& check,
                        std::chrono::milliseconds deadline = COMMAND_DEADLINE);
    TitleStatus WaitUntilLoaded(long lines, std::chrono::milliseconds deadline = COMMAND_DEADLINE);

    void Resize(int width, int height);
    void Key(const std::string& key);
    // Types the text as keys.
    void Type(const std::string& text);
    // A left click at a point of the window, with a modifier key ("shift",
    // "ctrl") held when one is named.
    void Click(int x, int y, const std::string& modifier = "");
    void Press(int x, int y);
    // Moves the pointer to a point relative to the window, which may be
    // outside it.
    void MoveTo(int x, int y);
    void Release();

    // The window's pixels, also written as a PNG at pngPath to look at.
    std::optional<platform::gdi::Framebuffer> Screenshot(const std::string& pngPath);

    // Presses the key and waits for the viewer to end.
    Ending EndWith(const std::string& key);
    // Double-clicks at a point of the window and waits for the viewer to end.
    Ending EndWithDoubleClick(int x, int y);
    // Sends the signal and waits for the viewer to end.
    Ending EndWithSignal(int signal);

private:
    Ending AwaitEnd();
    void Xdo(const std::vector<std::string>& arguments);

    const VirtualDisplay& display_;
    // The viewer's output and errors, and the captures of its window.
    platform::kernel::TemporaryFolder files_{"klova-view"};
    std::string outputPath_;
    std::string errorsPath_;
    ChildProcess viewer_;
    std::string window_;
};

}  // namespace view_tool
