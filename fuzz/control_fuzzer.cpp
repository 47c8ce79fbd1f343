// The libFuzzer entry: each input is a sequence of host-level actions on one
// or two controls (see action_codes.h), run on a fresh reference platform.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz_session.h"

namespace {

// The fuzzer's own directory for list files, so that one left behind shows.
std::string& ListFileDirectory() {
    static std::string directory;
    return directory;
}

void RemoveListFileDirectory() {
    std::filesystem::remove_all(ListFileDirectory());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string pattern = std::filesystem::temp_directory_path() / "klova-fuzz-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    ListFileDirectory() = pattern;
    ::setenv("TMPDIR", pattern.c_str(), 1);
    std::atexit(RemoveListFileDirectory);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzSession session(ListFileDirectory());
    fuzz::ActionReader input(data, size);
    session.Run(input);
    session.Finish();
    return 0;
}
