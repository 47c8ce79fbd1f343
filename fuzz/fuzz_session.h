// One fuzzer input's run: its actions done one after another by a fresh
// action session (driver/action_session.h), and the invariant check and
// the read-back of every live control after each action. Whatever breaks
// stops the program with a message: a check that fails, a protection fault
// of the platform, or a sanitizer's report.
#pragma once

#include <string>

#include "driver/action_session.h"

namespace fuzz {

using driver::ActionReader;

class FuzzSession {
public:
    // The list files go to directory, which must be empty.
    explicit FuzzSession(std::string directory);
    FuzzSession(const FuzzSession&) = delete;
    FuzzSession& operator=(const FuzzSession&) = delete;

    void Run(ActionReader& input);
    // Destroys the controls and the form, then checks that nothing of theirs is left.
    void Finish();

private:
    std::string directory_;
    driver::ActionSession session_;
};

}  // namespace fuzz
