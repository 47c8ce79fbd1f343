/*
 * Describes the standard properties in one constant table, found by number, that gives each its
 * name, value type, time of setting and default. WindowPlace answers for the four place properties
 * from its own fields instead of the table's defaults. MakesFont singles out the properties that
 * go into making a font.
 */
#include "platform/host/standard_properties.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace platform::host {
namespace {

// True has all bits set, so Enabled, Visible and TabStop start at -1, not 1.
constexpr LONG kTrue = -1;
constexpr ValueType kText{ValueKind::Text};
constexpr ValueType kInteger{ValueKind::Integer};
constexpr ValueType kBoolean{ValueKind::Boolean};
constexpr ValueType kCoordinate{ValueKind::Integer, INT16_MIN, INT16_MAX};  // pixels on the form
// A coordinate may be negative, left of or above the form's origin, but an extent starts at 0.
// Both end at 32767, the most that the INT16 given to WindowPlace::Set can hold.
constexpr ValueType kExtent{ValueKind::Integer, 0, INT16_MAX};
// Only the lower bound is given, which leaves a size of 0 out of range.
constexpr ValueType kPoints{ValueKind::Integer, 1};
constexpr ValueType kDragMode{ValueKind::Enumerated, 0, 1};       // manual, automatic
constexpr ValueType kMousePointer{ValueKind::Enumerated, 0, 12};  // default, arrow, ... no drop

// Until a font property is set the control draws with the system font, the
// same face at about this size.
constexpr const char* kDefaultFontName = "DejaVu Sans";
constexpr LONG kDefaultFontPoints = 10;

// The last two columns are the default as a number and as a text; a row fills the one its kind
// uses and leaves the other 0 or empty. Rows are matched by number, so their order here does not
// matter.
constexpr StandardPropertyInfo kStandardProperties[] = {
    {STANDARD_CTLNAME, "CtlName", kText, StandardSetting::DesignTimeOnly, 0, ""},
    {STANDARD_INDEX, "Index", kInteger, StandardSetting::DesignTimeOnly, 0, ""},
    {STANDARD_HWND, "hWnd", kInteger, StandardSetting::Never, 0, ""},
    {STANDARD_BACKCOLOR, "BackColor", kInteger, StandardSetting::Anytime, DEFAULT_BACKCOLOR, ""},
    {STANDARD_FORECOLOR, "ForeColor", kInteger, StandardSetting::Anytime, DEFAULT_FORECOLOR, ""},
    {STANDARD_LEFT, "Left", kCoordinate, StandardSetting::Anytime, 0, ""},
    {STANDARD_TOP, "Top", kCoordinate, StandardSetting::Anytime, 0, ""},
    {STANDARD_WIDTH, "Width", kExtent, StandardSetting::Anytime, 0, ""},
    {STANDARD_HEIGHT, "Height", kExtent, StandardSetting::Anytime, 0, ""},
    {STANDARD_ENABLED, "Enabled", kBoolean, StandardSetting::Anytime, kTrue, ""},
    {STANDARD_VISIBLE, "Visible", kBoolean, StandardSetting::Anytime, kTrue, ""},
    {STANDARD_MOUSEPOINTER, "MousePointer", kMousePointer, StandardSetting::Anytime, 0, ""},
    {STANDARD_FONTNAME, "FontName", kText, StandardSetting::Anytime, 0, kDefaultFontName},
    {STANDARD_FONTBOLD, "FontBold", kBoolean, StandardSetting::Anytime, 0, ""},
    {STANDARD_FONTITALIC, "FontItalic", kBoolean, StandardSetting::Anytime, 0, ""},
    {STANDARD_FONTSTRIKETHRU, "FontStrikethru", kBoolean, StandardSetting::Anytime, 0, ""},
    {STANDARD_FONTUNDERLINE, "FontUnderline", kBoolean, StandardSetting::Anytime, 0, ""},
    {STANDARD_FONTSIZE, "FontSize", kPoints, StandardSetting::Anytime, kDefaultFontPoints, ""},
    {STANDARD_TABINDEX, "TabIndex", kInteger, StandardSetting::Anytime, 0, ""},
    {STANDARD_PARENT, "Parent", kInteger, StandardSetting::Never, 0, ""},
    {STANDARD_DRAGMODE, "DragMode", kDragMode, StandardSetting::Anytime, 0, ""},
    {STANDARD_DRAGICON, "DragIcon", kInteger, StandardSetting::Anytime, 0, ""},
    {STANDARD_TABSTOP, "TabStop", kBoolean, StandardSetting::Anytime, kTrue, ""},
    {STANDARD_TAG, "Tag", kText, StandardSetting::Anytime, 0, ""},
    {STANDARD_HELPCONTEXTID, "HelpContextID", kInteger, StandardSetting::Anytime, 0, ""},
};

}  // namespace

// The answer points into the constant table, so it stays valid for the whole run and is not the
// caller's to free. An unknown number gives nullptr.
const StandardPropertyInfo* FindStandardProperty(WORD number) {
    auto found = std::find_if(std::begin(kStandardProperties), std::end(kStandardProperties),
                              [number](const StandardPropertyInfo& info) { return info.number == number; });
    return found == std::end(kStandardProperties) ? nullptr : found;
}

// These three match what gdi::CreateFont takes: a face, a height and bold. Italic, underline and
// strikethrough answer false, though the table lists them.
bool MakesFont(WORD standard) {
    return standard == STANDARD_FONTNAME || standard == STANDARD_FONTSIZE || standard == STANDARD_FONTBOLD;
}

// Height is the default case, so any number other than left, top or width reads it; pass only the
// four place properties.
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

// Changes the stored field alone and moves no window. As in Get, a number outside the first three
// cases lands in height.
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
