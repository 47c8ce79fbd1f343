// klova-bitmaps: writes the control's toolbox pictures (resources 8000, 8001,
// 8003 and 8006) as PNG files, enlarged, so that a person can look at them.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "host/toolbox_bitmaps.h"
#include "platform/reference/gdi/png.h"

namespace {

DWORD Field(std::span<const BYTE> dib, std::size_t at, int bytes) {
    DWORD v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | dib[at + i];
    return v;
}

// A 4-bit bottom-up DIB with its palette, each pixel made scale x scale.
platform::gdi::Framebuffer Decode(std::span<const BYTE> dib, int scale) {
    int width = static_cast<int>(Field(dib, 4, 4));
    int height = static_cast<int>(Field(dib, 8, 4));
    int rowBytes = (width * 4 + 31) / 32 * 4;
    platform::gdi::Framebuffer image;
    image.Resize(width * scale, height * scale, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            BYTE pair = dib[DIB_HEADER_BYTES + DIB_PALETTE_BYTES +
                            static_cast<std::size_t>(rowBytes) * (height - 1 - y) + x / 2];
            int index = x % 2 == 0 ? pair >> 4 : pair & 0x0F;
            const BYTE* quad = &dib[DIB_HEADER_BYTES + 4 * index];
            image.Fill(x * scale, y * scale, (x + 1) * scale, (y + 1) * scale, RGB(quad[2], quad[1], quad[0]));
        }
    }
    return image;
}

constexpr const char* USAGE =
    "usage: klova-bitmaps [DIR [SCALE]]\n"
    "  writes the toolbox pictures as PNG files into DIR (default out), each pixel SCALE x SCALE (1 to 32,\n"
    "  default 4); DIR may exist, or is made when the folder it is in exists\n";
constexpr int BAD_USAGE = 2;
constexpr long MAX_SCALE = 32;

// One line of what is wrong, and where the rest is.
int BadCommandLine(const std::string& problem) {
    std::fprintf(stderr, "klova-bitmaps: %s\nklova-bitmaps: see klova-bitmaps --help for the usage\n",
                 problem.c_str());
    return BAD_USAGE;
}

// The SCALE argument, or 0 when it is not a whole number from 1 to 32.
int ScaleOf(const char* text) {
    char* end = nullptr;
    const long scale = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && scale >= 1 && scale <= MAX_SCALE ? static_cast<int>(scale) : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(USAGE, stdout);
        return 0;
    }
    if (argc > 1 && argv[1][0] == '-') return BadCommandLine(std::string("unknown option ") + argv[1]);
    if (argc > 3) return BadCommandLine("one folder and one scale at most, not " + std::to_string(argc - 1) + " arguments");
    const std::filesystem::path directory = argc > 1 ? argv[1] : "out";
    const int scale = argc > 2 ? ScaleOf(argv[2]) : 4;
    if (scale == 0)
        return BadCommandLine(std::string("bad SCALE \"") + argv[2] + "\": each pixel is drawn SCALE x SCALE, SCALE 1 to " +
                              std::to_string(MAX_SCALE));
    // One level only: a mistyped path makes no tree of folders.
    if (::mkdir(directory.c_str(), 0777) != 0 && errno != EEXIST) {
        std::fprintf(stderr, "klova-bitmaps: cannot make %s: %s\n", directory.c_str(), std::strerror(errno));
        return 1;
    }
    for (const ResourceEntry& bitmap : ToolboxBitmaps()) {
        platform::gdi::Framebuffer image = Decode(bitmap.bytes, scale);
        std::string path = (directory / ("bitmap-" + std::to_string(bitmap.id) + ".png")).string();
        if (!platform::gdi::WritePng(image, {0, 0, image.width, image.height}, path)) {
            std::fprintf(stderr, "klova-bitmaps: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s\n", path.c_str());
    }
    return 0;
}
