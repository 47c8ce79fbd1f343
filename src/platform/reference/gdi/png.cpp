/*
 * Repacks the chosen framebuffer pixels into one buffer of red, green and blue bytes, top row
 * first, and hands it to libpng's simplified interface in a single call.
 */
#include "platform/reference/gdi/png.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace platform::gdi {

bool WritePng(const Framebuffer& framebuffer, const PixelRect& area, const std::string& path) {
    // An area from -5 to 10 across becomes 0 to 10, so the loops below never read outside the
    // framebuffer.
    const PixelRect cut = area.Intersect({0, 0, framebuffer.width, framebuffer.height});
    if (cut.Empty()) {
        std::fprintf(stderr, "klova: no pixels to write to %s\n", path.c_str());
        return false;
    }
    const int width = cut.right - cut.left;
    const int height = cut.bottom - cut.top;
    std::vector<png_byte> rgb;
    // Widened before multiplying, so the product is not computed in int.
    rgb.reserve(static_cast<std::size_t>(width) * height * 3);
    for (int y = cut.top; y < cut.bottom; ++y) {
        for (int x = cut.left; x < cut.right; ++x) {
            const COLORREF pixel = framebuffer.At(x, y);
            rgb.insert(rgb.end(), {GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)});
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    // A row stride of 0 tells libpng that the rows are packed without padding, as the loop above
    // left them.
    if (png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) == 0) {
        std::fprintf(stderr, "klova: cannot write %s: %s\n", path.c_str(), image.message);
        png_image_free(&image);
        return false;
    }
    return true;
}

}  // namespace platform::gdi
