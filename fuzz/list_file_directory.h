// A folder of the fuzzer's own for list files, named by TMPDIR for the whole
// process, so that a list file left behind by an input shows.
#pragma once

#include <string>

namespace fuzz {

// Makes the folder and points TMPDIR at it; it is removed at exit.
void UseOwnListFileDirectory();
const std::string& ListFileDirectory();
// Stops the program when a list file is left in the folder.
void ExpectNoListFiles();

// Stops the program with the message, keeping the input as a crash.
[[noreturn]] void Broken(const std::string& what);

}  // namespace fuzz
