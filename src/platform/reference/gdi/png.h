// PNG files of framebuffer pixels.
#pragma once

#include <string>

#include "platform/reference/gdi/framebuffer.h"
#include "platform/reference/gdi/surface.h"

namespace platform::gdi {

// Writes the part of the framebuffer inside area (cut to the framebuffer) as
// an 8-bit RGB PNG. Answers false with a message on standard error when the
// area is empty or the file cannot be written.
bool WritePng(const Framebuffer& framebuffer, const PixelRect& area, const std::string& path);

}  // namespace platform::gdi
