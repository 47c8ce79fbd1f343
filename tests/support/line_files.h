// Input files of the tools' tests that take more than a few lines to write.
#pragma once

#include <string>

// 5,000,000 lines "x", a list's whole capacity, then "one", "two" and
// "three": the three past a full list. About 10 MB.
void WriteListFullInput(const std::string& path);
