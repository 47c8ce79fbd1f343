/*
 * Finds a property's number by comparing a name, without case, with the entries of a model's
 * property list in order.
 */
#include "platform/common/host/property_names.h"

#include <algorithm>
#include <cctype>

#include "platform/common/host/standard_properties.h"

namespace platform::host {
namespace {

// Names of different lengths are unequal, as both ends are given. The casts matter because tolower
// is undefined for a negative char.
bool SameName(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Empty for a standard property the host does not implement.
std::string ListedName(const PropertyEntry& entry) {
    if (!entry.standard) return entry.info.name;
    const StandardPropertyInfo* standard = FindStandardProperty(*entry.standard);
    return standard != nullptr ? standard->name : "";
}

}  // namespace

std::optional<WORD> PropertyNumberByName(const ControlModel& model, const std::string& name) {
    for (std::size_t number = 0; number < model.properties.size(); ++number) {
        const std::string listed = ListedName(model.properties[number]);
        // An empty listed name is skipped, so an empty name asked for finds nothing. If two
        // entries share a name, the first one wins.
        if (!listed.empty() && SameName(listed, name)) return static_cast<WORD>(number);
    }
    return std::nullopt;
}

}  // namespace platform::host
