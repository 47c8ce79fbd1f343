#include "fuzz_session.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "list_file_directory.h"

namespace fuzz {

FuzzSession::FuzzSession() try {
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
        if (const std::optional<std::string> broken = session_.Check(driver::ReadBack::ListFile))
            Broken(std::string("after ") + driver::ActionName(action) + ": " + *broken);
    }
}

void FuzzSession::Finish() {
    // Once an input, as it reads every line again: the lists as the input leaves them.
    if (const std::optional<std::string> broken = session_.Check(driver::ReadBack::ListFileAndReader))
        Broken("at the end: " + *broken);
    if (const std::optional<std::string> left = session_.DestroyAll(ListFileDirectory())) Broken(*left);
}

}  // namespace fuzz
