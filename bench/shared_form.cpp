/*
 * Keeps at most one control in a function-local static and lends out a plain pointer to it, which
 * dangles after a release or a call with other arguments.
 */
#include "shared_form.h"

#include <memory>

namespace bench {
namespace {

struct Shared {
    std::unique_ptr<RunModeControl> form;
    LONG lines = 0;
    WORD multiSelect = 0;
};

Shared& Current() {
    static Shared shared;
    return shared;
}

}  // namespace

RunModeControl* SharedForm(LONG lines, WORD multiSelect) {
    Shared& shared = Current();
    if (shared.form == nullptr || shared.lines != lines || shared.multiSelect != multiSelect) {
        // Released before make_unique runs, as the assignment alone would destroy the old control
        // only after building the new one.
        ReleaseSharedForm();
        shared.form = std::make_unique<RunModeControl>(multiSelect);
        shared.lines = lines;
        shared.multiSelect = multiSelect;
        if (!shared.form->FillTo(lines)) {
            ReleaseSharedForm();
            return nullptr;
        }
    }
    return shared.form.get();
}

void ReleaseSharedForm() {
    Current().form.reset();
}

}  // namespace bench
