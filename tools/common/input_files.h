// The system's side of reading input files, which differs between Linux and
// Windows: opening one for reading, and asking whether a read would wait.
#pragma once

#include <cstddef>
#include <string>

namespace common {

// A descriptor, or -1 with errno set.
int OpenInputFile(const std::string& name);

// Lets a pipe hold as much as one read takes, where the system lets it, so
// that the reader and the writer take turns less often.
void WidenPipe(int fd, int bytes);

// Reads count bytes of the file at a position, opening it afresh so that
// its reading in order is not disturbed; false when not all are there.
bool ReadInputFileAt(const std::string& name, long long position, char* out, std::size_t count);

// Whether a read of the descriptor would answer at once.
bool InputWaiting(int fd);

}  // namespace common
