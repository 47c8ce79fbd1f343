// The libFuzzer entry: each input is a sequence of host-level actions on one
// or two controls (see action_codes.h), run on a fresh reference platform.
#include <cstdint>

#include "fuzz_session.h"
#include "list_file_directory.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::UseOwnListFileDirectory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzSession session;
    fuzz::ActionReader input(data, size);
    session.Run(input);
    session.Finish();
    return 0;
}
