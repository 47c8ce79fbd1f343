// The desktop window: shows the form's pixels through a texture, with a
// progress bar over them while lines are still coming in.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "load_progress.h"
#include "no_window.h"
#include "platform/reference/gdi/framebuffer.h"

namespace view {

class Screen {
public:
    // Throws NoWindow, with the reason, when no window can be had.
    Screen(const std::string& title, int width, int height);
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    ~Screen();

    void SetTitle(const std::string& title);
    // Shows the pixels when they differ from those shown last, the window was
    // exposed, or there is progress to show or to take away; whether it did.
    bool Show(const platform::gdi::Framebuffer& pixels, const std::optional<LoadProgress>& progress);
    void Expose() { exposed_ = true; }

private:
    void DrawProgress(const LoadProgress& progress, int width, int height);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    std::vector<COLORREF> shown_;
    bool exposed_ = true;
    bool barShown_ = false;  // the progress bar is over the pixels shown
    std::string title_;
};

}  // namespace view
