// The properties of the control's own, driven by their PropertyInfo flags:
// where the host keeps a value, whether it asks or tells the control, and
// when it refuses.
#include <optional>
#include <utility>

#include "platform/common/host/control_host.h"
#include "platform/common/host/host_messages.h"
#include "platform/common/host/message_block.h"
#include "platform/common/host/record_values.h"

namespace platform::host {
namespace {

// A text the host keeps in the record as a string of its own.
bool HoldsHostText(const PropertyInfo& info) {
    return info.DataType() == DATA_TEXT && info.Has(FLAG_HOST_STORES) && !info.Has(FLAG_ARRAY);
}

}  // namespace

WORD ControlHost::AccessRefusal(const PropertyInfo& info, std::optional<WORD> element) const {
    if (info.Has(FLAG_ARRAY) && !element) return ERR_ARRAY_INDEX_MISSING;
    if (!info.Has(FLAG_ARRAY) && element) return ERR_WRONG_ARGUMENT_COUNT;
    if (mode_ == MODE_DESIGN && info.Has(FLAG_RUN_TIME_ONLY)) return ERR_NOT_AT_DESIGN_TIME;
    return 0;
}

WORD ControlHost::SetOwnProperty(Control& control, WORD property, const PropertyInfo& info,
                                   std::optional<WORD> element, const PropertyValue& given) {
    if (WORD refusal = AccessRefusal(info, element)) return refusal;
    // An element of an array has no place in the record: only the control can take it.
    const bool array = info.Has(FLAG_ARRAY);
    const bool stores = info.Has(FLAG_HOST_STORES) && !array;
    if (!stores && !info.Has(FLAG_NOTIFY_SET)) return ERR_READ_ONLY;
    if (mode_ == MODE_RUN && info.Has(FLAG_DESIGN_SET_ONLY)) return ERR_NOT_SET_AT_RUN_TIME;
    std::optional<ValueType> type = ValueTypeOf(info);
    if (!type) return ERR_ILLEGAL_FUNCTION_CALL;
    PropertyResult converted = ConvertValue(*type, given);
    if (converted.error != 0) return converted.error;

    // A text reaches the control, and the record, as a new string.
    HSZ text = TextString(converted.value);
    const LONG value = text != 0 ? static_cast<LONG>(text) : std::get<LONG>(converted.value);
    // Only an element's set sends a request block: others send the value itself.
    std::optional<MessageBlock> request;
    if (array) request.emplace(messageBlocks_, sizeof(PropertyRequest));
    auto message = [&](UINT number) {
        LPARAM lParam = value;
        if (array) {
            request->Write(0, PropertyRequest{value, *element, 0, 0});
            lParam = request->lParam();
        } else if (text != 0) {
            lParam = static_cast<LPARAM>(strings_.Deref(text, "sending a text property"));
        }
        return static_cast<WORD>(SendToControl(control, number, property, lParam));
    };

    WORD answer = message(HM_CHECKPROPERTY);
    bool recordHoldsText = false;
    if (answer == 0 && stores) {
        StoreOwnValue(control, info, value);
        recordHoldsText = text != 0;
    }
    if (answer == 0 && info.Has(FLAG_NOTIFY_SET)) answer = message(HM_SETPROPERTY);
    if (text != 0 && !recordHoldsText) strings_.Destroy(text, "ending a text property set");
    return answer;
}

PropertyResult ControlHost::GetOwnProperty(Control& control, WORD property, const PropertyInfo& info,
                                             std::optional<WORD> element) {
    if (WORD refusal = AccessRefusal(info, element)) return {refusal, {}};
    std::optional<ValueType> type = ValueTypeOf(info);
    if (!type) return {ERR_ILLEGAL_FUNCTION_CALL, {}};
    const bool text = type->kind == ValueKind::Text;

    if (info.Has(FLAG_CONTROL_READS)) {
        // A cell for the answer, or the request of an array whose data is that cell.
        MessageBlock cell(messageBlocks_, sizeof(PropertyRequest));
        if (element) cell.Write(0, PropertyRequest{0, *element, 0, 0});
        LONG answer = SendToControl(control, HM_GETPROPERTY, property, cell.lParam());
        if (answer != 0) return {static_cast<WORD>(answer), {}};
        LONG value = cell.Read<LONG>(0);
        if (!text) return {0, value};
        // The control made the string for this read; it is the host's to destroy.
        HSZ answered = static_cast<HSZ>(value);
        if (answered == 0) return {0, std::string()};
        std::string copy = strings_.Text(answered);
        strings_.Destroy(answered, "reading a text property");
        return {0, std::move(copy)};
    }
    if (info.Has(FLAG_HOST_READS) && !info.Has(FLAG_ARRAY)) {
        LONG value = ReadRecordValue(kernel::GlobalSegPtr(control.record), info);
        if (!text) return {0, value};
        return {0, value == 0 ? std::string() : strings_.Text(static_cast<HSZ>(value))};
    }
    return {ERR_WRITE_ONLY, {}};
}

void ControlHost::StoreOwnValue(Control& control, const PropertyInfo& info, LONG value) {
    const SEGPTR record = kernel::GlobalSegPtr(control.record);
    if (HoldsHostText(info))
        if (HSZ old = static_cast<HSZ>(ReadRecordValue(record, info)))
            strings_.Destroy(old, "replacing a text property");
    WriteRecordValue(record, info, value);
}

void ControlHost::DestroyRecordTexts(const Control& control) {
    const SEGPTR record = kernel::GlobalSegPtr(control.record);
    for (const PropertyEntry& entry : ModelOf(control).properties)
        if (!entry.standard && HoldsHostText(entry.info))
            if (HSZ text = static_cast<HSZ>(ReadRecordValue(record, entry.info)))
                strings_.Destroy(text, "freeing a control's record");
}

}  // namespace platform::host
