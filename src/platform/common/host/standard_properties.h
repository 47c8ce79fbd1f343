// The host's standard properties, which it implements itself for every
// control whose property list names them (by the complement of the number).
#pragma once

#include "platform/common/host/property_value.h"
#include "view/win16.h"

namespace platform::host {

constexpr COLORREF DEFAULT_BACKCOLOR = RGB(255, 255, 255);
constexpr COLORREF DEFAULT_FORECOLOR = RGB(0, 0, 0);

enum StandardProperty : WORD {
    STANDARD_CTLNAME = 0,
    STANDARD_INDEX = 1,
    STANDARD_HWND = 2,
    STANDARD_BACKCOLOR = 3,
    STANDARD_FORECOLOR = 4,
    STANDARD_LEFT = 5,
    STANDARD_TOP = 6,
    STANDARD_WIDTH = 7,
    STANDARD_HEIGHT = 8,
    STANDARD_ENABLED = 9,
    STANDARD_VISIBLE = 10,
    STANDARD_MOUSEPOINTER = 11,
    STANDARD_FONTNAME = 13,
    STANDARD_FONTBOLD = 14,
    STANDARD_FONTITALIC = 15,
    STANDARD_FONTSTRIKETHRU = 16,
    STANDARD_FONTUNDERLINE = 17,
    STANDARD_FONTSIZE = 18,
    STANDARD_TABINDEX = 19,
    STANDARD_PARENT = 20,
    STANDARD_DRAGMODE = 21,
    STANDARD_DRAGICON = 22,
    STANDARD_TABSTOP = 24,
    STANDARD_TAG = 25,
    STANDARD_HELPCONTEXTID = 31,
};

enum class StandardSetting { Anytime, DesignTimeOnly, Never };

struct StandardPropertyInfo {
    WORD number;
    const char* name;
    ValueType type;
    StandardSetting setting;
    LONG defaultNumber;       // the value of a kept number before any set
    const char* defaultText;  // the value of a kept text before any set
};

// Null for a number the host does not implement.
const StandardPropertyInfo* FindStandardProperty(WORD number);

// FontName, FontSize and FontBold make a new font; the other font properties are only kept.
bool MakesFont(WORD standard);

// A control window's place on the form's client area, in pixels: what Left,
// Top, Width and Height read and set.
struct WindowPlace {
    INT16 x = 0;
    INT16 y = 0;
    INT16 width = 0;
    INT16 height = 0;

    static bool Covers(WORD standard) { return standard >= STANDARD_LEFT && standard <= STANDARD_HEIGHT; }
    LONG Get(WORD standard) const;
    void Set(WORD standard, INT16 value);
};

}  // namespace platform::host
