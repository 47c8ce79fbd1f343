// Properties stored with a form, restored when a control is made: checked
// against the model before anything is made, put where the host keeps them
// before WM_CREATE, and told to the control once its creation succeeded.
#include <stdexcept>

#include "platform/common/host/control_host.h"
#include "platform/common/host/host_messages.h"
#include "platform/common/host/property_names.h"
#include "platform/common/host/record_values.h"
#include "platform/common/kernel/kernel.h"

namespace platform::host {
namespace {

// The type of a property a form can hold; empty for one it cannot.
std::optional<ValueType> StoredType(const PropertyEntry& entry) {
    // The complement number must have a row in the table, as the result is used untested.
    // Design-time properties such as CtlName pass, since a form may store them; hWnd and Parent do
    // not.
    if (entry.standard) {
        const StandardPropertyInfo& standard = *FindStandardProperty(*entry.standard);
        if (standard.setting == StandardSetting::Never) return std::nullopt;
        return standard.type;
    }
    const PropertyInfo& info = entry.info;
    // One of the control's own properties must be saved, have its value stored by the host, and be
    // no array.
    if (!info.Has(FLAG_SAVED) || !info.Has(FLAG_HOST_STORES) || info.Has(FLAG_ARRAY)) return std::nullopt;
    return ValueTypeOf(info);
}

}  // namespace

// Throws on the first property that is unknown, not storable or of a wrong value, and touches no
// control, so there is nothing to undo. The results keep the stored order and hold converted
// values, which the two restore steps use without checking again.
std::vector<ControlHost::RestoredProperty> ControlHost::ResolveStored(
    const ControlModel& model, const std::vector<StoredProperty>& stored) const {
    std::vector<RestoredProperty> restored;
    for (const StoredProperty& property : stored) {
        std::optional<WORD> number = PropertyNumberByName(model, property.name);
        if (!number) throw std::invalid_argument(model.className + " has no property " + property.name);
        std::optional<ValueType> type = StoredType(model.properties[*number]);
        if (!type) throw std::invalid_argument("the property " + property.name + " is not stored with a form");
        PropertyResult converted = ConvertValue(*type, property.value);
        if (converted.error != 0)
            throw std::invalid_argument("the stored " + property.name + " is refused with error " +
                                        std::to_string(converted.error));
        restored.push_back(RestoredProperty{*number, converted.value});
    }
    return restored;
}

void ControlHost::RestoreBeforeCreation(Control& control, const std::vector<RestoredProperty>& restored,
                                          WindowPlace& place) {
    // The font waits until the loop ends because it depends on name, size and boldness together; a
    // form that stores all three makes one font, not three.
    bool fontStored = false;
    for (const RestoredProperty& property : restored) {
        const PropertyEntry& entry = ModelOf(control).properties[property.number];
        if (!entry.standard) {
            HSZ text = TextString(property.value);
            // The record holds the text's handle, so the string is not destroyed here as the
            // temporary one in SetStandardProperty is.
            StoreOwnValue(control, entry.info, text != 0 ? static_cast<LONG>(text) : std::get<LONG>(property.value));
            continue;
        }
        const WORD standard = *entry.standard;
        if (standard == STANDARD_CTLNAME) {
            control.name = std::get<std::string>(property.value);
        } else if (WindowPlace::Covers(standard)) {
            // Goes into the caller's place, as there is no window to move yet.
            place.Set(standard, static_cast<INT16>(std::get<LONG>(property.value)));
        } else {
            control.kept[standard] = property.value;
            fontStored = fontStored || MakesFont(standard);
        }
    }
    // With no font property stored, the control's font is left alone and no default font is made.
    if (!fontStored) return;
    control.font = MakeFont(control);
    if (control.font == 0) throw std::invalid_argument("the stored font cannot be made");
}

// Repeats the notices in stored order, for the control's own properties that ask to be told of a
// set. Standard properties are passed over here, apart from the font at the end.
void ControlHost::RestoreAfterCreation(Control& control, const std::vector<RestoredProperty>& restored) {
    for (const RestoredProperty& property : restored) {
        const PropertyEntry& entry = ModelOf(control).properties[property.number];
        if (entry.standard || !entry.info.Has(FLAG_NOTIFY_SET)) continue;
        // Read back from the record because a text is needed as its handle there. The far address
        // is resolved anew for each property, so no pointer into the record is kept across a
        // message during which its block may move.
        const LONG value = ReadRecordValue(kernel::GlobalSegPtr(control.record), entry.info);
        const LPARAM lParam = entry.info.DataType() == DATA_TEXT
                                  ? static_cast<LPARAM>(strings_.Deref(static_cast<HSZ>(value), "restoring a text"))
                                  : value;
        SendToControl(control, HM_SETPROPERTY, property.number, lParam);
    }
    // Sent directly and not through UseFont, which would delete this very font as the old one.
    if (control.font != 0) SendToControl(control, WM_SETFONT, control.font, 1);
}

}  // namespace platform::host
