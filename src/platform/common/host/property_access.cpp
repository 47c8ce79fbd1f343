// Properties and methods for whoever drives the host: a property number found
// by name, and each access sent on to the control's own or the standard
// property machinery by its property list entry.
#include "platform/common/host/control_host.h"
#include "platform/common/host/host_messages.h"
#include "platform/common/host/message_block.h"
#include "platform/common/host/property_names.h"

namespace platform::host {
// The number is a position in the list of this control's model, so it must not be used with a
// control of another model.
std::optional<WORD> ControlHost::PropertyNumber(HCTL handle, const std::string& name) const {
    return PropertyNumberByName(ModelOf(Known(handle)), name);
}

// Only resolves the name; the overload by number makes the remaining checks, so both ways in
// refuse alike.
WORD ControlHost::SetProperty(HCTL handle, const std::string& name, std::optional<WORD> element,
                                const PropertyValue& value) {
    std::optional<WORD> number = PropertyNumber(handle, name);
    return number ? SetProperty(handle, *number, element, value) : ERR_NO_SUCH_PROPERTY_OR_METHOD;
}

WORD ControlHost::SetProperty(HCTL handle, WORD property, std::optional<WORD> element, const PropertyValue& value) {
    Control& control = Known(handle);
    const std::vector<PropertyEntry>& properties = ModelOf(control).properties;
    if (property >= properties.size()) return ERR_NO_SUCH_PROPERTY_OR_METHOD;
    const PropertyEntry& entry = properties[property];
    // The element is passed on unchecked, since the property's flags decide in AccessRefusal
    // whether an index is required or refused.
    if (!entry.standard) return SetOwnProperty(control, property, entry.info, element, value);
    const StandardPropertyInfo* standard = FindStandardProperty(*entry.standard);
    // A model may list a standard number that the host has no entry for; it is answered like a
    // property that does not exist.
    if (standard == nullptr) return ERR_NO_SUCH_PROPERTY_OR_METHOD;
    if (element) return ERR_WRONG_ARGUMENT_COUNT;  // a standard property is no array
    return SetStandardProperty(control, property, *standard, value);
}

PropertyResult ControlHost::GetProperty(HCTL handle, const std::string& name, std::optional<WORD> element) {
    std::optional<WORD> number = PropertyNumber(handle, name);
    return number ? GetProperty(handle, *number, element) : PropertyResult{ERR_NO_SUCH_PROPERTY_OR_METHOD, {}};
}

PropertyResult ControlHost::GetProperty(HCTL handle, WORD property, std::optional<WORD> element) {
    Control& control = Known(handle);
    const std::vector<PropertyEntry>& properties = ModelOf(control).properties;
    if (property >= properties.size()) return {ERR_NO_SUCH_PROPERTY_OR_METHOD, {}};
    const PropertyEntry& entry = properties[property];
    if (!entry.standard) return GetOwnProperty(control, property, entry.info, element);
    if (FindStandardProperty(*entry.standard) == nullptr) return {ERR_NO_SUCH_PROPERTY_OR_METHOD, {}};
    if (element) return {ERR_WRONG_ARGUMENT_COUNT, {}};
    // The read goes by the standard number, not the list position: an entry 0xFFFE at position 4
    // is read as standard property 1.
    return GetStandardProperty(control, *entry.standard);
}

LONG ControlHost::InvokeMethod(HCTL handle, WORD method, const std::optional<std::string>& text) {
    const Control& control = Known(handle);
    // The argument count at byte 0, the first argument at byte 4.
    MessageBlock arguments(messageBlocks_, 8);
    HSZ argument = text ? TextString(*text) : 0;
    // With a text the block holds count 1 and the string's handle; without one both values are 0.
    arguments.Write<DWORD>(0, text ? 1 : 0);
    arguments.Write<DWORD>(4, argument);
    // The block's address is taken only now, after the argument string was made, because making a
    // string can move the registered blocks and leave an earlier address stale.
    LONG result = SendToControl(control, HM_METHOD, method, arguments.lParam());
    // The string stays the host's and ends with the call. A control that needs the text later must
    // copy it while it handles HM_METHOD, and must not destroy the handle, or this Destroy would
    // fault.
    if (argument != 0) strings_.Destroy(argument, "ending a method call");
    return result;
}

}  // namespace platform::host
