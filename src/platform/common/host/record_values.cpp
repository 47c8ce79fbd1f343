/*
 * Gives the value type that a property's data type is checked against, and reads and writes the
 * value in the control's record. Both directions find the field through MapSL, which checks its
 * width against the record's segment, and both carry the value as a LONG whatever its stored
 * width.
 */
#include "platform/common/host/record_values.h"

#include <cstring>

#include "platform/common/kernel/kernel.h"

namespace platform::host {
namespace {

// Must agree with the bytes that the read and the write below copy, because MapSL checks just this
// many from the field's start.
DWORD Width(BYTE dataType) {
    switch (dataType) {
        case DATA_BOOLEAN:
            return 2;
        case DATA_ENUMERATED:
            return 1;
        default:
            return 4;
    }
}

void* Field(SEGPTR record, const PropertyInfo& info) {
    return kernel::MapSL(record + info.dataPosition, Width(info.DataType()));
}

}  // namespace

std::optional<ValueType> ValueTypeOf(const PropertyInfo& info) {
    switch (info.DataType()) {
        case DATA_TEXT:
            return ValueType{ValueKind::Text};
        case DATA_LONG:
            return ValueType{ValueKind::Integer};
        case DATA_BOOLEAN:
            return ValueType{ValueKind::Boolean};
        case DATA_ENUMERATED:
            return ValueType{ValueKind::Enumerated, 0, info.enumerationMaximum};
        default:
            return std::nullopt;
    }
}

LONG ReadRecordValue(SEGPTR record, const PropertyInfo& info) {
    const void* field = Field(record, info);
    switch (info.DataType()) {
        case DATA_BOOLEAN: {
            // Signed, so that widening keeps the sign: stored bytes FF FF read as -1, not 65535.
            INT16 value;
            // memcpy works at an odd data position too, where a typed load might not.
            std::memcpy(&value, field, sizeof value);
            return value;
        }
        case DATA_ENUMERATED:
            return *static_cast<const BYTE*>(field);
        default: {
            LONG value;
            std::memcpy(&value, field, sizeof value);
            return value;
        }
    }
}

void WriteRecordValue(SEGPTR record, const PropertyInfo& info, LONG value) {
    void* field = Field(record, info);
    switch (info.DataType()) {
        case DATA_BOOLEAN: {
            INT16 narrow = static_cast<INT16>(value);
            std::memcpy(field, &narrow, sizeof narrow);
            break;
        }
        case DATA_ENUMERATED:
            *static_cast<BYTE*>(field) = static_cast<BYTE>(value);
            break;
        default:
            std::memcpy(field, &value, sizeof value);
            break;
    }
}

}  // namespace platform::host
