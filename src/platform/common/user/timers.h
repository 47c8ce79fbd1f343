// The clock and what it fires: window timers and the window system's own
// (a held scroll-bar arrow repeating, say).
#pragma once

#include "view/win16.h"

namespace platform::user {

using SystemTimerAction = void (*)();

// Fires first after firstDelay, then every interval; answers an id for
// KillSystemTimer.
UINT SetSystemTimer(DWORD firstDelay, DWORD interval, SystemTimerAction);
void KillSystemTimer(UINT id);
void KillWindowTimers(HWND);
void ResetTimers();

}  // namespace platform::user
