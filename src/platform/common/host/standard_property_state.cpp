// The standard properties the host implements itself: the name, the colours
// used in WM_CTLCOLOR, the font it makes and hands over with WM_SETFONT, the
// window's place on the form, and values that are only kept.
#include <cstdint>

#include "platform/common/gdi/gdi.h"
#include "platform/common/host/control_host.h"
#include "platform/common/host/host_messages.h"
#include "platform/common/user/user.h"

namespace platform::host {
namespace {

constexpr LONG SCREEN_DOTS_PER_INCH = 96;
constexpr LONG POINTS_PER_INCH = 72;

// Rounds to the nearest pixel by adding half the divisor: 11 points give (1056 + 36) / 72 = 15.
// The product is 64-bit because a large LONG times 96 overflows 32 bits. 24575 points still give
// 32767; from 24576 on the answer is 0, which MakeFont takes as a failure.
INT16 PixelHeight(LONG points) {
    std::int64_t pixels = (std::int64_t{points} * SCREEN_DOTS_PER_INCH + POINTS_PER_INCH / 2) / POINTS_PER_INCH;
    return pixels > INT16_MAX ? INT16{0} : static_cast<INT16>(pixels);
}

}  // namespace

// Works in a fixed order: setting time, conversion, the control's check, the change itself, then
// the notice to the control. The first nonzero answer ends it, so a refusal by the control leaves
// the property as it was.
WORD ControlHost::SetStandardProperty(Control& control, WORD property, const StandardPropertyInfo& info,
                                        const PropertyValue& given) {
    if (info.setting == StandardSetting::Never) return ERR_READ_ONLY;
    if (info.setting == StandardSetting::DesignTimeOnly && mode_ == MODE_RUN) return ERR_NOT_SET_AT_RUN_TIME;
    PropertyResult converted = ConvertValue(info.type, given);
    if (converted.error != 0) return converted.error;

    // The control is told as of a property of its own that it asks to be told of.
    HSZ text = TextString(converted.value);
    // A zero handle has to mean a number here, since std::get would throw on a text. Both messages
    // below carry this same lParam, so the string must live until the second has returned.
    const LPARAM lParam = text != 0 ? static_cast<LPARAM>(strings_.Deref(text, "sending a text property"))
                                    : std::get<LONG>(converted.value);
    WORD answer = static_cast<WORD>(SendToControl(control, HM_CHECKPROPERTY, property, lParam));
    if (answer == 0) answer = ApplyStandard(control, info.number, converted.value);
    if (answer == 0) answer = static_cast<WORD>(SendToControl(control, HM_SETPROPERTY, property, lParam));
    // Reached after a refusal too, so the temporary string does not outlive the call.
    if (text != 0) strings_.Destroy(text, "ending a text property set");
    return answer;
}

WORD ControlHost::ApplyStandard(Control& control, WORD standard, const PropertyValue& value) {
    if (standard == STANDARD_CTLNAME) {
        Rename(control, std::get<std::string>(value));
        return 0;
    }
    if (WindowPlace::Covers(standard)) {
        MoveControl(control, standard, std::get<LONG>(value));
        return 0;
    }
    if (!MakesFont(standard)) {
        control.kept[standard] = value;
        return 0;
    }
    // MakeFont reads the kept values, so the new one must be in place before the font is made. The
    // previous one, or the default if none was kept, is put back when that fails.
    const PropertyValue previous = Kept(control, standard);
    control.kept[standard] = value;
    HFONT font = MakeFont(control);
    if (font == 0) {
        control.kept[standard] = previous;
        return ERR_INVALID_PROPERTY_VALUE;
    }
    UseFont(control, font);
    return 0;
}

PropertyResult ControlHost::GetStandardProperty(const Control& control, WORD standard) const {
    if (WindowPlace::Covers(standard)) return {0, Placement(control).Get(standard)};
    switch (standard) {
        case STANDARD_CTLNAME:
            return {0, control.name};
        case STANDARD_HWND:
            return {0, LONG{control.window}};
        case STANDARD_PARENT:
            return {0, LONG{control.form}};
        default:
            return {0, Kept(control, standard)};
    }
}

// A value that was not set comes from the table, so the number must have a row there.
PropertyValue ControlHost::Kept(const Control& control, WORD standard) const {
    auto found = control.kept.find(standard);
    if (found != control.kept.end()) return found->second;
    const StandardPropertyInfo& info = *FindStandardProperty(standard);
    if (info.type.kind == ValueKind::Text) return std::string(info.defaultText);
    return info.defaultNumber;
}

LONG ControlHost::KeptNumber(const Control& control, WORD standard) const {
    return std::get<LONG>(Kept(control, standard));
}

// The window's corner is turned from screen to form coordinates, while the extent is a difference
// and needs no turning. With the form's client area at 100, 100 on the screen, a window from 150,
// 120 to 250, 150 gives 50, 20, 100, 30.
WindowPlace ControlHost::Placement(const Control& control) const {
    RECT outer;
    user::GetWindowRect(control.window, &outer);
    POINT origin{outer.left, outer.top};
    user::ScreenToClient(control.form, &origin);
    return WindowPlace{origin.x, origin.y, static_cast<INT16>(outer.right - outer.left),
                       static_cast<INT16>(outer.bottom - outer.top)};
}

// MoveWindow takes all four numbers, so the present place is read first and one of them replaced.
// The table's bounds keep the value within INT16.
void ControlHost::MoveControl(Control& control, WORD standard, LONG value) {
    WindowPlace place = Placement(control);
    place.Set(standard, static_cast<INT16>(value));
    user::MoveWindow(control.window, place.x, place.y, place.width, place.height, 1);
}

void ControlHost::Rename(Control& control, const std::string& name) {
    control.name = name;
    // The string of the old name goes; the next request makes one of the new name.
    if (strings_.IsAlive(control.nameString)) strings_.Destroy(control.nameString, "renaming a control");
    control.nameString = 0;
}

// Combines name, size and boldness, set or default, and gives 0 when the size has no pixel height.
// The caller owns the font.
HFONT ControlHost::MakeFont(const Control& control) const {
    const INT16 pixels = PixelHeight(KeptNumber(control, STANDARD_FONTSIZE));
    if (pixels == 0) return 0;
    return gdi::CreateFont(std::get<std::string>(Kept(control, STANDARD_FONTNAME)), pixels,
                           KeptNumber(control, STANDARD_FONTBOLD) != 0);
}

// The control gets the new font before the old one is deleted, so that it is not left drawing with
// a deleted object.
void ControlHost::UseFont(Control& control, HFONT font) {
    SendToControl(control, WM_SETFONT, font, 1);
    if (control.font != 0) gdi::DeleteObject(control.font);
    control.font = font;
}

}  // namespace platform::host
