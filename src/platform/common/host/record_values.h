// Values of the control's own properties where the host keeps them: in the
// control's record at the property's data position, as wide as its data type.
#pragma once

#include <optional>

#include "platform/common/host/control_model.h"
#include "platform/common/host/property_value.h"

namespace platform::host {

// What a property of this data type holds; empty for a type the host does
// not implement.
std::optional<ValueType> ValueTypeOf(const PropertyInfo&);

// Through the record's far address; a text property's value is its HSZ.
LONG ReadRecordValue(SEGPTR record, const PropertyInfo&);
void WriteRecordValue(SEGPTR record, const PropertyInfo&, LONG value);

}  // namespace platform::host
