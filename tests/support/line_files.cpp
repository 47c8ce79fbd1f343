/*
 * Builds one chunk of 100,000 two-byte lines and writes it 50 times, then adds three more lines.
 */
#include "support/line_files.h"

#include <fstream>

void WriteListFullInput(const std::string& path) {
    constexpr int CHUNKS = 50;
    constexpr std::size_t LINES_PER_CHUNK = 100'000;  // CHUNKS of them fill a list
    std::ofstream out(path, std::ios::binary);
    std::string chunk(2 * LINES_PER_CHUNK, '\n');
    // Even positions become 'x'; odd ones stay newlines.
    for (std::size_t i = 0; i < chunk.size(); i += 2) chunk[i] = 'x';
    for (int i = 0; i < CHUNKS; ++i) out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    out << "one\ntwo\nthree\n";
}
