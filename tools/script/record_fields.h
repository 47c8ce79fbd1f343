// The fields of a ControlRecord by name, printed as the record holds them:
// signed or unsigned by their type, arrays by their used entries, the list
// file's name as a text and reserved bytes one by one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/control_record.h"

namespace script {

// Every field's name, in record order.
std::vector<std::string> RecordFieldNames();
// The field's value as printed; nothing for a name no field has.
std::optional<std::string> FormatRecordField(const ControlRecord& record, const std::string& name);

}  // namespace script
