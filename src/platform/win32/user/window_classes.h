// The window classes registered through the Win32 platform: each is a real
// class of the same name whose windows go to the platform's dispatcher.
#pragma once

#include "platform/common/user/user.h"

namespace win32::user {

// The class of that name, compared without case, or null.
const platform::user::WindowClass* LookUpClass(const std::string& name);
void ResetClasses();

}  // namespace win32::user
