// The one procedure of every real window the platform makes.
#pragma once

namespace win32::user {

void InstallDispatcher();

}  // namespace win32::user
