// Property names as a Basic program writes them: the control's own from its
// PropertyInfo records, the standard ones by their usual names.
#pragma once

#include <optional>
#include <string>

#include "platform/common/host/control_model.h"

namespace platform::host {

// The position of the property in the model's list, the name compared
// without case as Basic compares names; empty when none has the name.
std::optional<WORD> PropertyNumberByName(const ControlModel&, const std::string& name);

}  // namespace platform::host
