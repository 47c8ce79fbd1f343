// The registered window classes.
#pragma once

#include <string>

#include "platform/common/user/user.h"

namespace platform::user {

// Null when no class of that name (compared without case) is registered.
const WindowClass* LookUpClass(const std::string& name);
void ResetWindowClasses();

}  // namespace platform::user
