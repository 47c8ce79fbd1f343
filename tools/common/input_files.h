// The system's side of reading input files, which differs between Linux and
// Windows: opening one for reading, and asking whether a read would wait.
#pragma once

#include <string>

namespace common {

// A descriptor, or -1 with errno set.
int OpenInputFile(const std::string& name);

// Whether a read of the descriptor would answer at once.
bool InputWaiting(int fd);

}  // namespace common
