// The list files that processes which died left in the temporary folder.
// Every list file that the platform makes stays locked while a handle to it
// is open, so one of ours that nobody holds locked belongs to no live process.
#pragma once

#include <string>
#include <string_view>

namespace platform::kernel {

// Exactly the names the platform gives list files: "~KLOVA", six letters or
// digits, ".TMP".
bool IsListFileName(std::string_view name);

// Removes every regular file in the folder under such a name that belongs to
// this user and that no open description holds locked. Symbolic links are not
// followed, and a file that another process made under a name in the meantime
// is left alone: each is locked first, and removed only if its name still
// names it.
void SweepStaleListFiles(const std::string& folder);

}  // namespace platform::kernel
