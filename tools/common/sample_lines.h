// The deterministic lines of about forty bytes that the demo and the
// benchmarks fill controls with.
#pragma once

#include <cstddef>
#include <string>

namespace common {

// "line 0001234 some sample text of about forty bytes" for index 1234.
std::string SampleLine(long index);
// The same into a buffer of at least SAMPLE_LINE_BYTES; answers the length.
constexpr std::size_t SAMPLE_LINE_BYTES = 64;
std::size_t WriteSampleLine(long index, char* out);

}  // namespace common
