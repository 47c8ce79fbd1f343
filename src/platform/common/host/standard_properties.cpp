/*
 * Holds the table of standard properties, with the type, the time of setting and the default of
 * each, and the lookup by number that the host's set, get and restore code starts from. It also
 * tells which properties take part in making a font, and reads or changes one side of a window's
 * place by property number. The table is constant; the place belongs to the caller.
 */
#include "platform/common/host/standard_properties.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace platform::host {
namespace {

// The same -1 that ConvertValue makes of a nonzero number, so a default and a set value read
// alike.
constexpr LONG BASIC_TRUE = -1;
constexpr ValueType TEXT_VALUE{ValueKind::Text};
constexpr ValueType INTEGER_VALUE{ValueKind::Integer};
constexpr ValueType BOOLEAN_VALUE{ValueKind::Boolean};
// These bounds are those of WindowPlace's fields, so a converted value loses nothing when it is
// narrowed to INT16.
constexpr ValueType COORDINATE_VALUE{ValueKind::Integer, INT16_MIN, INT16_MAX};  // pixels on the form
constexpr ValueType EXTENT_VALUE{ValueKind::Integer, 0, INT16_MAX};
// No upper bound here: a size too large in pixels is refused later, when PixelHeight gives 0 and
// MakeFont fails.
constexpr ValueType POINTS_VALUE{ValueKind::Integer, 1};
constexpr ValueType DRAG_MODE{ValueKind::Enumerated, 0, 1};       // manual, automatic
constexpr ValueType MOUSE_POINTER{ValueKind::Enumerated, 0, 12};  // default, arrow, ... no drop

// Until a font property is set the control draws with the system font, the
// same face at about this size.
constexpr const char* DEFAULT_FONT_NAME = "DejaVu Sans";
constexpr LONG DEFAULT_FONT_POINTS = 10;

// The search goes by the number column, so rows may stand in any order. The last two columns
// matter for kept values; GetStandardProperty takes the name, the two window handles and the place
// from the control or its window instead.
constexpr StandardPropertyInfo STANDARD_PROPERTIES[] = {
    {STANDARD_CTLNAME, "CtlName", TEXT_VALUE, StandardSetting::DesignTimeOnly, 0, ""},
    {STANDARD_INDEX, "Index", INTEGER_VALUE, StandardSetting::DesignTimeOnly, 0, ""},
    {STANDARD_HWND, "hWnd", INTEGER_VALUE, StandardSetting::Never, 0, ""},
    {STANDARD_BACKCOLOR, "BackColor", INTEGER_VALUE, StandardSetting::Anytime, DEFAULT_BACKCOLOR, ""},
    {STANDARD_FORECOLOR, "ForeColor", INTEGER_VALUE, StandardSetting::Anytime, DEFAULT_FORECOLOR, ""},
    {STANDARD_LEFT, "Left", COORDINATE_VALUE, StandardSetting::Anytime, 0, ""},
    {STANDARD_TOP, "Top", COORDINATE_VALUE, StandardSetting::Anytime, 0, ""},
    {STANDARD_WIDTH, "Width", EXTENT_VALUE, StandardSetting::Anytime, 0, ""},
    {STANDARD_HEIGHT, "Height", EXTENT_VALUE, StandardSetting::Anytime, 0, ""},
    {STANDARD_ENABLED, "Enabled", BOOLEAN_VALUE, StandardSetting::Anytime, BASIC_TRUE, ""},
    {STANDARD_VISIBLE, "Visible", BOOLEAN_VALUE, StandardSetting::Anytime, BASIC_TRUE, ""},
    {STANDARD_MOUSEPOINTER, "MousePointer", MOUSE_POINTER, StandardSetting::Anytime, 0, ""},
    {STANDARD_FONTNAME, "FontName", TEXT_VALUE, StandardSetting::Anytime, 0, DEFAULT_FONT_NAME},
    {STANDARD_FONTBOLD, "FontBold", BOOLEAN_VALUE, StandardSetting::Anytime, 0, ""},
    {STANDARD_FONTITALIC, "FontItalic", BOOLEAN_VALUE, StandardSetting::Anytime, 0, ""},
    {STANDARD_FONTSTRIKETHRU, "FontStrikethru", BOOLEAN_VALUE, StandardSetting::Anytime, 0, ""},
    {STANDARD_FONTUNDERLINE, "FontUnderline", BOOLEAN_VALUE, StandardSetting::Anytime, 0, ""},
    {STANDARD_FONTSIZE, "FontSize", POINTS_VALUE, StandardSetting::Anytime, DEFAULT_FONT_POINTS, ""},
    {STANDARD_TABINDEX, "TabIndex", INTEGER_VALUE, StandardSetting::Anytime, 0, ""},
    {STANDARD_PARENT, "Parent", INTEGER_VALUE, StandardSetting::Never, 0, ""},
    {STANDARD_DRAGMODE, "DragMode", DRAG_MODE, StandardSetting::Anytime, 0, ""},
    {STANDARD_DRAGICON, "DragIcon", INTEGER_VALUE, StandardSetting::Anytime, 0, ""},
    {STANDARD_TABSTOP, "TabStop", BOOLEAN_VALUE, StandardSetting::Anytime, BASIC_TRUE, ""},
    {STANDARD_TAG, "Tag", TEXT_VALUE, StandardSetting::Anytime, 0, ""},
    {STANDARD_HELPCONTEXTID, "HelpContextID", INTEGER_VALUE, StandardSetting::Anytime, 0, ""},
};

}  // namespace

// Numbers in the gaps, such as 12 and 23, give null. Kept and StoredType use the result without a
// test, so they need a number that has a row.
const StandardPropertyInfo* FindStandardProperty(WORD number) {
    auto found = std::find_if(std::begin(STANDARD_PROPERTIES), std::end(STANDARD_PROPERTIES),
                              [number](const StandardPropertyInfo& info) { return info.number == number; });
    return found == std::end(STANDARD_PROPERTIES) ? nullptr : found;
}

// Must name the same properties that MakeFont reads; one missing here would be kept without a new
// font being made.
bool MakesFont(WORD standard) {
    return standard == STANDARD_FONTNAME || standard == STANDARD_FONTSIZE || standard == STANDARD_FONTBOLD;
}

// Numbers other than the first three fall to the height, so callers ask Covers first.
LONG WindowPlace::Get(WORD standard) const {
    switch (standard) {
        case STANDARD_LEFT:
            return x;
        case STANDARD_TOP:
            return y;
        case STANDARD_WIDTH:
            return width;
        default:
            return height;
    }
}

// Changes one side and leaves the rest: 10, 20, 100, 50 with the width set to 200 becomes 10, 20,
// 200, 50.
void WindowPlace::Set(WORD standard, INT16 value) {
    switch (standard) {
        case STANDARD_LEFT:
            x = value;
            break;
        case STANDARD_TOP:
            y = value;
            break;
        case STANDARD_WIDTH:
            width = value;
            break;
        default:
            height = value;
            break;
    }
}

}  // namespace platform::host
