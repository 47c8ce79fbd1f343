#include "fuzz_session.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace fuzz {
namespace {

[[noreturn]] void Broken(const std::string& what) {
    std::fprintf(stderr, "klova fuzzer: %s\n", what.c_str());
    std::abort();
}

}  // namespace

FuzzSession::FuzzSession(std::string directory) try : directory_(std::move(directory)) {
} catch (const std::runtime_error& error) {
    Broken(error.what());
}

void FuzzSession::Run(ActionReader& input) {
    // KLOVA_FUZZ_TRACE set: each action's name on standard error, to follow a crash's input.
    const bool trace = std::getenv("KLOVA_FUZZ_TRACE") != nullptr;
    while (!input.AtEnd()) {
        const driver::Action action = input.Kind();
        if (trace) std::fprintf(stderr, "%s\n", driver::ActionName(action));
        session_.Do(action, input);
        if (const std::optional<std::string> broken = session_.Check(true))
            Broken(std::string("after ") + driver::ActionName(action) + ": " + *broken);
    }
}

void FuzzSession::Finish() {
    if (const std::optional<std::string> left = session_.DestroyAll(directory_)) Broken(*left);
}

}  // namespace fuzz
