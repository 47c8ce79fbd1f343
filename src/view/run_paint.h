// What one run-mode paint holds from its set-up to its clean-up.
#pragma once

#include "store/control_record.h"
#include "view/win16.h"

struct RunPaint {
    HWND window = 0;
    HDC dc = 0;
    char* lineBuffer = nullptr;
    HGDIOBJ previousFont = 0;  // what the control's font replaced in the context

    INT16 avg = 0;   // average character width of the control's font
    INT16 cellHeight = 0;  // the font's tmHeight: the height of the cells text is drawn in, opaque
    INT16 hpos = 0;  // horizontal scroll position in columns

    INT16 right = 0;  // client area
    INT16 bottom = 0;

    HBRUSH background = 0;  // the parent's; not deleted
    COLORREF normalText = 0;
    COLORREF normalBack = 0;
    COLORREF highlight = 0;
    COLORREF highlightText = 0;
    HBRUSH highlightBrush = 0;
    HPEN lightPen = 0;
    HPEN shadowPen = 0;

    bool focusRecorded = false;
    RECT focus{0, 0, 0, 0};
};
