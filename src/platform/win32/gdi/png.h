// PNG files of 0x00RRGGBB pixels, compressed with zlib.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace win32::gdi {

// Writes width * height pixels, row by row from the top left, as an 8-bit
// RGB PNG; false when the file cannot be written.
bool WritePngFile(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels);

}  // namespace win32::gdi
