/*
 * Starts the viewer as a child process on a virtual display, drives it with xdotool and gathers
 * what it leaves behind. The constructor finds the window's id, and the input methods pass through
 * Xdo, which does nothing while that id is empty. The viewer's state comes back through its window
 * title: WaitFor reads it again and again and ParseTitle takes it apart. The methods that end the
 * viewer all finish in AwaitEnd, which reads the output and error files the child was started
 * with.
 */
#include "view_tool/viewer_session.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <thread>

#include "platform/reference/gdi/png.h"

namespace view_tool {
namespace {

using Clock = std::chrono::steady_clock;
// The pause between two looks at the title, each of which runs an xdotool process.
constexpr auto TITLE_POLL = std::chrono::milliseconds(30);
constexpr auto END_WAIT = std::chrono::milliseconds(10000);

// Only the end is trimmed; line feeds between several window ids stay, and the constructor cuts at
// the first of them.
std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

// A binary PPM (P6, 8 bits a channel) as framebuffer pixels.
std::optional<platform::gdi::Framebuffer> ReadPpm(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int width = 0;
    int height = 0;
    int maximum = 0;
    // A header with a # comment fails here too, since the text is no number.
    if (!(in >> magic >> width >> height >> maximum) || magic != "P6" || maximum != 255 || width <= 0 || height <= 0)
        return std::nullopt;
    // Extraction stops right after 255. Were this character left, it would be read as the first
    // red byte and shift every channel by one.
    in.get();  // the one white-space character before the pixels
    platform::gdi::Framebuffer picture;
    picture.Resize(width, height, 0);
    for (COLORREF& pixel : picture.pixels) {
        unsigned char rgb[3];
        // A file with too few pixels gives no picture rather than a half-filled one.
        if (!in.read(reinterpret_cast<char*>(rgb), 3)) return std::nullopt;
        pixel = RGB(rgb[0], rgb[1], rgb[2]);
    }
    return picture;
}

// In a sanitizer build the display libraries under SDL keep memory to the
// end, which the leak check would count against the viewer.
std::vector<std::string> ViewerEnvironment(const VirtualDisplay& display) {
    std::vector<std::string> environment = display.Environment();
    environment.push_back("ASAN_OPTIONS=detect_leaks=0");
    return environment;
}

}  // namespace

std::optional<TitleStatus> ParseTitle(const std::string& title) {
    // The input name is matched lazily. In "lines.txt  loading 42%  ListCount 84000" it stops at
    // "lines.txt", and "loading 42%  " goes to the second group. A greedy match would swallow the
    // loading text into the name, and loading would read as false.
    static const std::regex pattern(
        R"(^klova-view  (.+?)  (loading[^L]*)?ListCount (\d+)  ListIndex (\d+)  TopIndex (\d+)  Selected (\d+)(  (.*))?$)");
    std::smatch match;
    if (!std::regex_match(title, match, pattern)) return std::nullopt;
    return TitleStatus{match[1],
                       match[2].matched,
                       std::stol(match[3]),
                       std::stol(match[4]),
                       std::stol(match[5]),
                       std::stol(match[6]),
                       match[8].matched ? match[8].str() : ""};
}

// Members are built in the order the header declares them: the folder, the two paths, then the
// child that needs the paths. Destruction runs the other way, so the child goes before the folder
// it writes to.
ViewerSession::ViewerSession(const VirtualDisplay& display, const std::vector<std::string>& command)
    : display_(display),
      outputPath_(files_ / "output"),
      errorsPath_(files_ / "errors"),
      viewer_(ChildSetup{command, ViewerEnvironment(display), "/dev/null", outputPath_, errorsPath_}) {
    if (!viewer_.Started()) {
        ADD_FAILURE() << "klova-view cannot be started";
        return;
    }
    // With --sync the search waits for a window to appear; Xdotool's own deadline bounds that
    // wait.
    window_ = Trimmed(display_.Xdotool({"search", "--sync", "--onlyvisible", "--name", "^klova-view"}));
    // Several matches would be several windows: keep the first.
    window_ = window_.substr(0, window_.find('\n'));
    if (window_.empty()) {
        ADD_FAILURE() << "no klova-view window appeared; its errors: " << ReadWhole(errorsPath_);
        return;
    }
    // Key and Type name no window, so their strokes go to whichever window has the focus.
    Xdo({"windowfocus", "--sync", window_});
}

// The title is read at least once, even with a deadline of zero. A title that does not parse
// leaves the status of the last one that did, and a session without a window fails at once with a
// default status.
TitleStatus ViewerSession::WaitFor(const std::string& what, const std::function<bool(const TitleStatus&)>& check,
                                   std::chrono::milliseconds deadline) {
    const auto until = Clock::now() + deadline;
    std::string title;
    TitleStatus status;
    while (HasWindow()) {
        title = Trimmed(display_.Xdotool({"getwindowname", window_}));
        if (std::optional<TitleStatus> parsed = ParseTitle(title)) {
            status = *parsed;
            if (check(status)) return status;
        }
        // Tested after the reading, so a check that holds on the last look still passes.
        if (Clock::now() >= until) break;
        std::this_thread::sleep_for(TITLE_POLL);
    }
    ADD_FAILURE() << "waited in vain for " << what << "; the title is \"" << title << "\"";
    return status;
}

// The count alone is not enough, as it may be reached while the title still says loading.
TitleStatus ViewerSession::WaitUntilLoaded(long lines, std::chrono::milliseconds deadline) {
    return WaitFor(
        std::to_string(lines) + " lines loaded",
        [lines](const TitleStatus& s) { return !s.loading && s.listCount == lines; }, deadline);
}

void ViewerSession::Resize(int width, int height) {
    Xdo({"windowsize", "--sync", window_, std::to_string(width), std::to_string(height)});
}

void ViewerSession::Key(const std::string& key) {
    Xdo({"key", key});
}

void ViewerSession::Type(const std::string& text) {
    Xdo({"type", text});
}

// All steps go to one xdotool run, in order: "keydown shift mousemove --window ID 5 6 click 1
// keyup shift". The keyup must come last, or the modifier would stay held for later input.
void ViewerSession::Click(int x, int y, const std::string& modifier) {
    std::vector<std::string> arguments;
    if (!modifier.empty()) arguments.insert(arguments.end(), {"keydown", modifier});
    arguments.insert(arguments.end(), {"mousemove", "--window", window_, std::to_string(x), std::to_string(y)});
    arguments.insert(arguments.end(), {"click", "1"});
    if (!modifier.empty()) arguments.insert(arguments.end(), {"keyup", modifier});
    Xdo(arguments);
}

// The button stays down until Release, so Press, MoveTo and Release make a drag.
void ViewerSession::Press(int x, int y) {
    Xdo({"mousemove", "--window", window_, std::to_string(x), std::to_string(y), "mousedown", "1"});
}

void ViewerSession::MoveTo(int x, int y) {
    Xdo({"mousemove", "--window", window_, std::to_string(x), std::to_string(y)});
}

void ViewerSession::Release() {
    Xdo({"mouseup", "1"});
}

std::optional<platform::gdi::Framebuffer> ViewerSession::Screenshot(const std::string& pngPath) {
    const std::string ppm = files_ / "screenshot.ppm";
    // Every capture uses the same file, so a failed one must return here; otherwise an earlier
    // picture could be read as the new one.
    if (!display_.Capture(window_, ppm)) return std::nullopt;
    std::optional<platform::gdi::Framebuffer> picture = ReadPpm(ppm);
    if (picture) platform::gdi::WritePng(*picture, {0, 0, picture->width, picture->height}, pngPath);
    return picture;
}

Ending ViewerSession::EndWith(const std::string& key) {
    Key(key);
    return AwaitEnd();
}

Ending ViewerSession::EndWithDoubleClick(int x, int y) {
    Xdo({"mousemove", "--window", window_, std::to_string(x), std::to_string(y), "click", "--repeat", "2", "1"});
    return AwaitEnd();
}

Ending ViewerSession::EndWithSignal(int signal) {
    viewer_.Signal(signal);
    return AwaitEnd();
}

// The files are read only after the wait, so they are whole once the viewer has ended.
Ending ViewerSession::AwaitEnd() {
    Ending ending;
    ending.status = viewer_.WaitFor(END_WAIT);
    ending.output = ReadWhole(outputPath_);
    ending.errors = ReadWhole(errorsPath_);
    return ending;
}

// After a failed start this keeps later input from adding xdotool failures to the one already
// reported.
void ViewerSession::Xdo(const std::vector<std::string>& arguments) {
    if (HasWindow()) display_.Xdotool(arguments);
}

}  // namespace view_tool
