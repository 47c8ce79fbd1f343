// The window on Linux: SDL2, showing the pixels of the form's framebuffer
// through a texture.
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "platform/reference/gdi/framebuffer.h"
#include "platform/reference/user/drawing_target.h"
#include "progress_bar.h"
#include "screen.h"
#include "sdl_input_posix.h"

namespace view {
namespace {

constexpr Uint32 POLL_SLICE = 5;  // milliseconds slept between looks for an event

// Gives up while the window is being made: SDL_Quit takes down what was made of it.
[[noreturn]] void GiveUp(const std::string& why) {
    SDL_Quit();
    throw NoWindow(why);
}

[[noreturn]] void Fail(const std::string& what) {
    GiveUp(what + ": " + SDL_GetError());
}

// The displays the environment names, as "DISPLAY=:1"; empty when it names none.
std::string NamedDisplays() {
    std::string named;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        named += (named.empty() ? "" : ", ") + std::string(variable) + "=" + value;
    }
    return named;
}

// A Wayland display is named, or may be found by its default name in the
// user's runtime folder.
bool WaylandReachable() {
    for (const char* variable : {"WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

// SDL tells no more than that its drivers are not available; what a person
// can act on is which display was tried.
[[noreturn]] void NoDisplay() {
    const std::string named = NamedDisplays();
    if (named.empty()) GiveUp("no display to open a window on: DISPLAY and WAYLAND_DISPLAY are not set");
    GiveUp("cannot open the display (" + named + "): no display server there accepts the connection");
}

// SDL falls back to drivers that show nothing when there is no display; a
// window no one can see would wait for input forever.
bool ShowsNothing(const char* driver) {
    return std::getenv("SDL_VIDEODRIVER") == nullptr &&
           (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// An event within wait milliseconds, by looking and sleeping. SDL's own wait
// wakes itself through a second connection to the display; when the window
// goes, that connection's last message can reach the X server after the
// window's end, and the display library then ends the program with status 1
// whatever the viewer did. Looking keeps to one connection.
bool WaitForEvent(SDL_Event& event, Uint32 wait) {
    const Uint32 start = SDL_GetTicks();
    while (SDL_PollEvent(&event) == 0) {
        if (SDL_GetTicks() - start >= wait) return false;
        SDL_Delay(POLL_SLICE);
    }
    return true;
}

SDL_Rect SdlRect(const BarRect& rect) {
    return SDL_Rect{rect.x, rect.y, rect.width, rect.height};
}

}  // namespace

struct Screen::System {
    System(ViewerForm& form, const std::string& title, std::optional<WindowSize> size);
    ~System();
    void DrawProgress(const LoadProgress& progress, int width, int height);
    void SetColour(const BarColour& colour) {
        SDL_SetRenderDrawColor(renderer, colour.red, colour.green, colour.blue, 255);
    }

    ViewerForm& form;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
    std::vector<COLORREF> shown;
    bool exposed = true;
    bool barShown = false;  // the progress bar is over the pixels shown
    std::string title;
};

Screen::System::System(ViewerForm& viewerForm, const std::string& windowTitle, std::optional<WindowSize> size)
    : form(viewerForm), title(windowTitle) {
    // Pixels drawn by the platform need no graphics stack: without these, SDL
    // loads a software OpenGL (with its compiler), a hundred MB resident.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // A double click is two presses within a few pixels, not on two lines.
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, "4");
    // Without a way to a Wayland display only X is tried: Wayland's library
    // would print its complaint of XDG_RUNTIME_DIR before the viewer's own.
    const bool onlyX = std::getenv("SDL_VIDEODRIVER") == nullptr && !WaylandReachable();
    if (onlyX) {
        if (NamedDisplays().empty()) NoDisplay();
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        if (onlyX) NoDisplay();
        Fail("cannot start SDL video");
    }
    if (ShowsNothing(SDL_GetCurrentVideoDriver())) NoDisplay();
    if (!size) {
        SDL_Rect usable{};
        size = SDL_GetDisplayUsableBounds(0, &usable) == 0 ? FittedWindowSize({usable.w, usable.h}) : FIRST_WINDOW_SIZE;
    }
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, size->width,
                              size->height, SDL_WINDOW_RESIZABLE);
    if (window == nullptr) Fail("cannot open a window");
    renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer == nullptr) Fail("cannot draw in the window");
    // The find and go-to fields take typed text; the list ignores it.
    SDL_StartTextInput();
}

Screen::System::~System() {
    if (texture != nullptr) SDL_DestroyTexture(texture);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_Quit();
}

void Screen::System::DrawProgress(const LoadProgress& progress, int width, int height) {
    const std::optional<ProgressBar> bar = LayOutProgressBar(progress, width, height, SDL_GetTicks());
    if (!bar) return;
    const SDL_Rect frame = SdlRect(bar->frame);
    const SDL_Rect done = SdlRect(bar->done);
    SetColour(BAR_TRACK);
    SDL_RenderFillRect(renderer, &frame);
    SetColour(BAR_BORDER);
    SDL_RenderDrawRect(renderer, &frame);
    SetColour(BAR_DONE);
    SDL_RenderFillRect(renderer, &done);
}

Screen::Screen(ViewerForm& form, const std::string& title, std::optional<WindowSize> size)
    : system_(std::make_unique<System>(form, title, size)) {
    SDL_GetWindowSize(system_->window, &madeSize_.width, &madeSize_.height);
}

Screen::~Screen() = default;

void Screen::SetTitle(const std::string& title) {
    if (title == system_->title) return;
    system_->title = title;
    SDL_SetWindowTitle(system_->window, title.c_str());
}

std::optional<ViewerInput> Screen::NextInput(std::chrono::milliseconds wait) {
    SDL_Event event;
    const bool got =
        wait.count() <= 0 ? SDL_PollEvent(&event) != 0 : WaitForEvent(event, static_cast<Uint32>(wait.count()));
    if (!got) return std::nullopt;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) system_->exposed = true;
    return InputOf(event);
}

bool Screen::Show(const std::optional<LoadProgress>& progress) {
    System& s = *system_;
    const platform::gdi::Framebuffer& pixels = *platform::user::GetWindowTarget(s.form.Form()).framebuffer;
    if (pixels.width <= 0 || pixels.height <= 0) return false;
    const bool sameSize = s.textureWidth == pixels.width && s.textureHeight == pixels.height;
    // The bar is drawn over the pixels, so its going is a change too.
    if (!progress && !s.barShown && !s.exposed && sameSize && s.shown == pixels.pixels) return false;
    s.exposed = false;
    s.barShown = progress.has_value();
    s.shown = pixels.pixels;
    if (s.texture == nullptr || !sameSize) {
        if (s.texture != nullptr) SDL_DestroyTexture(s.texture);
        // COLORREF is 0x00BBGGRR, which is SDL's XBGR8888.
        s.texture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_XBGR8888, SDL_TEXTUREACCESS_STREAMING, pixels.width,
                                      pixels.height);
        if (s.texture == nullptr) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
        s.textureWidth = pixels.width;
        s.textureHeight = pixels.height;
    }
    SDL_UpdateTexture(s.texture, nullptr, pixels.pixels.data(), pixels.width * static_cast<int>(sizeof(COLORREF)));
    SDL_SetRenderDrawColor(s.renderer, 255, 255, 255, 255);
    SDL_RenderClear(s.renderer);
    const SDL_Rect whole{0, 0, pixels.width, pixels.height};
    SDL_RenderCopy(s.renderer, s.texture, &whole, &whole);
    if (progress) s.DrawProgress(*progress, pixels.width, pixels.height);
    SDL_RenderPresent(s.renderer);
    return true;
}

std::uint32_t Screen::Now() const {
    return SDL_GetTicks();
}

}  // namespace view
