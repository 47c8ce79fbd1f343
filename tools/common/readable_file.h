// Why a file cannot be read, in the system's words ("No such file or
// directory", "Is a directory"): a stream opens a folder, and then reads
// nothing from it without telling why.
#pragma once

#include <string>

namespace common {

// Empty when the file opens for reading and is no folder.
std::string UnreadableReason(const std::string& path);

}  // namespace common
