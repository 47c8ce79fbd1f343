/*
 * Formats the index, padded with zeros to seven digits, into a fixed sentence, so the same index
 * gives the same line.
 */
#include "common/sample_lines.h"

#include <cstdio>

namespace common {

std::size_t WriteSampleLine(long index, char* out) {
    int n = std::snprintf(out, SAMPLE_LINE_BYTES, "line %07ld some sample text of about forty bytes", index);
    return n < 0 ? 0 : static_cast<std::size_t>(n);
}

std::string SampleLine(long index) {
    char line[SAMPLE_LINE_BYTES];
    return std::string(line, WriteSampleLine(index, line));
}

}  // namespace common
