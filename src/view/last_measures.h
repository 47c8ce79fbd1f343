// What was measured last, by whichever control: one set for the whole library.
// Painting, scrolling and hit testing measure them; appending reads them.
#pragma once

#include "view/win16.h"

extern TEXTMETRIC LastMetrics;
extern RECT LastRect;
