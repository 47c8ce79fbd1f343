/*
 * Writes 32-bit pixels to disk as an RGB PNG. WritePngFile first lays the picture out as rows of
 * bytes, then packs them with zlib, and last assembles the signature and three chunks in memory.
 * The file is opened only once all of that has succeeded, so a compression failure leaves an
 * existing file alone.
 */
#include "platform/win32/gdi/png.h"

#include <zlib.h>

#include <array>
#include <fstream>

namespace win32::gdi {
namespace {

constexpr std::array<unsigned char, 8> SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr unsigned char BIT_DEPTH = 8;
constexpr unsigned char COLOUR_TYPE_RGB = 2;
constexpr unsigned char NO_FILTER = 0;

void PutBigEndian(std::vector<unsigned char>& out, std::uint32_t value) {
    // Highest byte first, whatever the machine's own order: 800 is 0x320 and goes out as 00 00 03
    // 20.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

// Length, type, data, and the CRC of type and data.
void PutChunk(std::vector<unsigned char>& out, const char type[4], const std::vector<unsigned char>& data) {
    // Counts the data alone, without type or CRC, so the empty IEND chunk has length 0 yet takes
    // 12 bytes.
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // An index and not a pointer, because the inserts below may move the buffer.
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

// Expects at least width * height pixels, row after row from the top without gaps.
bool WritePngFile(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels) {
    std::vector<unsigned char> rows;
    // One filter byte and three colour bytes per pixel: 640 by 480 needs 480 * 1921 = 922080
    // bytes. The casts keep the product out of int range limits.
    rows.reserve(static_cast<std::size_t>(height) * (1 + static_cast<std::size_t>(width) * 3));
    for (int y = 0; y < height; ++y) {
        rows.push_back(NO_FILTER);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = pixels[static_cast<std::size_t>(y) * width + x];
            // Red, green, blue from the high end down; the top 8 bits are dropped, so 0x00FF8000
            // becomes FF 80 00.
            rows.insert(rows.end(), {static_cast<unsigned char>(pixel >> 16), static_cast<unsigned char>(pixel >> 8),
                                     static_cast<unsigned char>(pixel)});
        }
    }
    // The worst case for this input; compress2 then replaces it with the size really used, and the
    // buffer is cut to that.
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()), Z_BEST_COMPRESSION) != Z_OK)
        return false;
    packed.resize(packedSize);

    std::vector<unsigned char> header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    // Completes the 13 bytes IHDR must have: two 4-byte sizes and these five.
    header.insert(header.end(), {BIT_DEPTH, COLOUR_TYPE_RGB, 0, 0, 0});

    std::vector<unsigned char> file(SIGNATURE.begin(), SIGNATURE.end());
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", packed);
    PutChunk(file, "IEND", {});
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // A path that could not be opened also ends here as false, since writing to a failed stream
    // does nothing.
    return static_cast<bool>(out);
}

}  // namespace win32::gdi
