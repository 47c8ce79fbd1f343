/*
 * Hands the text to SDL's clipboard, whose 0 means success.
 */
#include <SDL.h>

#include "clipboard.h"

namespace view {

bool CopyToClipboard(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace view
