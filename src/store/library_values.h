// The values the library keeps once, not per control. The library has one
// data segment for every control of every program that uses it, so each
// value below is shared by all of them: what one control stores, the next
// control to look finds. The library's start-up sets them afresh.
#pragma once

#include "view/win16.h"

namespace klova {

// The library's instance handle, under which the control model is
// registered: it names the library, which every control shares.
extern HINSTANCE LibraryInstance;

// HostGetMode() at the latest WM_CREATE of any control; MODE_RUN makes
// every control's paint draw lines. One value: a creation in another mode
// changes what the paint and the destruction of an older control find.
extern WORD RecordedHostMode;

// The text metrics last measured, for whichever control: painting,
// horizontal scrolling and the hit test measure their own control's font
// into it, and appending takes the average character width from it as it
// stands, whichever control measured it last.
extern TEXTMETRIC LastMetrics;

// The rectangle last measured, for whichever control: painting, vertical
// scrolling and mouse and timer handling measure into it, and appending
// takes the width of the horizontal range from it as it stands.
extern RECT LastRect;

// The values of a library just loaded: the instance given, the rest zero.
void ResetLibraryValues(HINSTANCE instance);

}  // namespace klova
