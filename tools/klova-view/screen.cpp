#include "screen.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace view {
namespace {

constexpr int BAR_MARGIN = 8;
constexpr int BAR_HEIGHT = 12;
constexpr int BUSY_BLOCK_WIDTH = 60;  // what slides along the bar while the end is unknown
constexpr Uint32 BUSY_PERIOD = 1500;  // milliseconds for one sweep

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

}  // namespace

Screen::Screen(const std::string& title, int width, int height) : title_(title) {
    // Pixels drawn by the platform need no graphics stack: without these, SDL
    // loads a software OpenGL (with its compiler), a hundred MB resident.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // A double click is two presses within a few pixels, not on two lines.
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, "4");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) Fail("cannot start SDL video");
    if (ShowsNothing(SDL_GetCurrentVideoDriver())) NoDisplay();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                               SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) Fail("cannot open a window");
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ == nullptr) Fail("cannot draw in the window");
    // The find and go-to fields take typed text; the list ignores it.
    SDL_StartTextInput();
}

Screen::~Screen() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_Quit();
}

void Screen::SetTitle(const std::string& title) {
    if (title == title_) return;
    title_ = title;
    SDL_SetWindowTitle(window_, title.c_str());
}

bool Screen::Show(const platform::gdi::Framebuffer& pixels, const std::optional<LoadProgress>& progress) {
    if (pixels.width <= 0 || pixels.height <= 0) return false;
    const bool sameSize = textureWidth_ == pixels.width && textureHeight_ == pixels.height;
    // The bar is drawn over the pixels, so its going is a change too.
    if (!progress && !barShown_ && !exposed_ && sameSize && shown_ == pixels.pixels) return false;
    exposed_ = false;
    barShown_ = progress.has_value();
    shown_ = pixels.pixels;
    if (texture_ == nullptr || !sameSize) {
        if (texture_ != nullptr) SDL_DestroyTexture(texture_);
        // COLORREF is 0x00BBGGRR, which is SDL's XBGR8888.
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XBGR8888, SDL_TEXTUREACCESS_STREAMING, pixels.width,
                                     pixels.height);
        if (texture_ == nullptr) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
        textureWidth_ = pixels.width;
        textureHeight_ = pixels.height;
    }
    SDL_UpdateTexture(texture_, nullptr, pixels.pixels.data(), pixels.width * static_cast<int>(sizeof(COLORREF)));
    SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect whole{0, 0, pixels.width, pixels.height};
    SDL_RenderCopy(renderer_, texture_, &whole, &whole);
    if (progress) DrawProgress(*progress, pixels.width, pixels.height);
    SDL_RenderPresent(renderer_);
    return true;
}

void Screen::DrawProgress(const LoadProgress& progress, int width, int height) {
    const SDL_Rect frame{BAR_MARGIN, height - BAR_MARGIN - BAR_HEIGHT, width - 2 * BAR_MARGIN, BAR_HEIGHT};
    if (frame.w <= 2 || frame.y < 0) return;
    SDL_SetRenderDrawColor(renderer_, 224, 224, 224, 255);
    SDL_RenderFillRect(renderer_, &frame);
    SDL_SetRenderDrawColor(renderer_, 64, 64, 64, 255);
    SDL_RenderDrawRect(renderer_, &frame);
    const int inner = frame.w - 2;
    SDL_Rect done{frame.x + 1, frame.y + 1, 0, frame.h - 2};
    if (progress.fraction) {
        done.w = static_cast<int>(inner * std::min(1.0, std::max(0.0, *progress.fraction)));
    } else {
        const int block = std::min(BUSY_BLOCK_WIDTH, inner);
        done.x += static_cast<int>((SDL_GetTicks() % BUSY_PERIOD) * static_cast<Uint32>(inner - block) / BUSY_PERIOD);
        done.w = block;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 96, 192, 255);
    SDL_RenderFillRect(renderer_, &done);
}

}  // namespace view
