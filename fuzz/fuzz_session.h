// One fuzzer input's run: its actions done one after another by a fresh
// action session (driver/action_session.h), and the invariant check and
// the read-back of every live control after each action, and once at
// the end the read-back through the store's reader too. Whatever breaks
// stops the program with a message: a check that fails, a protection fault
// of the platform, or a sanitizer's report.
#pragma once

#include "driver/action_session.h"

namespace fuzz {

using driver::ActionReader;

class FuzzSession {
public:
    // The list files go to the fuzzer's own folder (list_file_directory.h).
    FuzzSession();
    FuzzSession(const FuzzSession&) = delete;
    FuzzSession& operator=(const FuzzSession&) = delete;

    void Run(ActionReader& input);
    // Destroys the controls and the form, then checks that nothing of theirs is left.
    void Finish();

private:
    driver::ActionSession session_;
};

}  // namespace fuzz
