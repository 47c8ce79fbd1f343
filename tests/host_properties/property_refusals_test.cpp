// The property assignments the host refuses by itself, by the flags of the
// control's own properties or by its rules for the standard ones: the host
// answers its error and has its text, nothing reaches the control, and the
// record and the property's value are as they were.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "host_properties/host_properties_fixture.h"
#include "support/case_names.h"

namespace {

using test_support::PrintTo;

namespace host = platform::host;

// One assignment and the error it must give. An empty element means that the property is set
// without an index; the name tells apart cases that share a property, such as the three for
// MultiSelect.
struct PropertyRefusal {
    const char* name;
    const char* property;  // as the host names it
    WORD mode;
    std::optional<WORD> element;
    PropertyValue value;
    WORD error;
};

class PropertyRefusals : public HostProperties, public testing::WithParamInterface<PropertyRefusal> {};

TEST_P(PropertyRefusals, NeverReachTheControl) {
    const PropertyRefusal& c = GetParam();
    HCTL control = Create(c.mode);
    // This read may fail too, as it does for an unknown name. Its error is then what the second
    // read has to repeat.
    const PropertyResult before = host_.GetProperty(control, c.property);
    // The read above may have left a property message of its own with the spy, which would be
    // mistaken for one sent by the set.
    spy_.calls.clear();
    std::vector<BYTE> record(RECORD_BYTES);
    // A copy of the raw bytes also catches a change in fields that no property shows.
    std::memcpy(record.data(), &Record(control), RECORD_BYTES);
    EXPECT_EQ(host_.SetProperty(control, c.property, c.element, c.value), c.error);
    EXPECT_FALSE(AnyPropertyMessage());
    EXPECT_EQ(std::memcmp(record.data(), &Record(control), RECORD_BYTES), 0);
    EXPECT_TRUE(host_.ErrorMessage(c.error).has_value());
    // Comes after the message check, because a read can send HM_GETPROPERTY.
    const PropertyResult after = host_.GetProperty(control, c.property);
    EXPECT_EQ(after.error, before.error);
    EXPECT_EQ(after.value, before.value);
}

// The values sit just outside the allowed ranges: MultiSelect takes 2 but not 3 or -1, and
// ListStyle takes 1 but not 2. Where the mode is the reason, the value is one that would pass at
// design time, as with ListStyle 1, and Selected comes with an element at design time so that a
// missing index cannot be the cause.
INSTANTIATE_TEST_SUITE_P(
    ByFlag, PropertyRefusals,
    testing::Values(
        PropertyRefusal{"MultiSelectAtRunTime", "MultiSelect", MODE_RUN, {}, LONG{1}, host::ERR_NOT_SET_AT_RUN_TIME},
        PropertyRefusal{"ListStyleAtRunTime", "ListStyle", MODE_RUN, {}, LONG{1}, host::ERR_NOT_SET_AT_RUN_TIME},
        PropertyRefusal{"ListCountIsReadOnly", "ListCount", MODE_RUN, {}, LONG{5}, host::ERR_READ_ONLY},
        PropertyRefusal{"NewIndexIsReadOnly", "NewIndex", MODE_RUN, {}, LONG{5}, host::ERR_READ_ONLY},
        PropertyRefusal{"ListIndexAtDesignTime", "ListIndex", MODE_DESIGN, {}, LONG{0}, host::ERR_NOT_AT_DESIGN_TIME},
        PropertyRefusal{"SelectedAtDesignTime", "Selected", MODE_DESIGN, WORD{0}, LONG{-1},
                        host::ERR_NOT_AT_DESIGN_TIME},
        PropertyRefusal{"MultiSelect3", "MultiSelect", MODE_DESIGN, {}, LONG{3}, host::ERR_INVALID_PROPERTY_VALUE},
        PropertyRefusal{
            "MultiSelectMinus1", "MultiSelect", MODE_DESIGN, {}, LONG{-1}, host::ERR_INVALID_PROPERTY_VALUE},
        PropertyRefusal{"ListStyle2", "ListStyle", MODE_DESIGN, {}, LONG{2}, host::ERR_INVALID_PROPERTY_VALUE},
        PropertyRefusal{"ListIndexAsAWord", "ListIndex", MODE_RUN, {}, std::string("two"), host::ERR_TYPE_MISMATCH},
        PropertyRefusal{"SelectedWithoutAnElement", "Selected", MODE_RUN, {}, LONG{-1}, host::ERR_ARRAY_INDEX_MISSING},
        PropertyRefusal{"ListIndexWithAnElement", "ListIndex", MODE_RUN, WORD{0}, LONG{1},
                        host::ERR_WRONG_ARGUMENT_COUNT},
        PropertyRefusal{
            "NoSuchProperty", "NoSuchProperty", MODE_RUN, {}, LONG{1}, host::ERR_NO_SUCH_PROPERTY_OR_METHOD}),
    test_support::CaseNames{});

// Here too the limits are met closely: DragMode 1 and MousePointer 12 are accepted elsewhere, 2
// and 13 are not. 40000 is more than the 32767 that a 16-bit window coordinate can hold. Tag is no
// array, so even element 0 is one argument too many.
INSTANTIATE_TEST_SUITE_P(
    Standard, PropertyRefusals,
    testing::Values(
        PropertyRefusal{"hWndIsReadOnly", "hWnd", MODE_RUN, {}, LONG{1}, host::ERR_READ_ONLY},
        PropertyRefusal{"ParentIsReadOnlyAtDesignTime", "Parent", MODE_DESIGN, {}, LONG{1}, host::ERR_READ_ONLY},
        PropertyRefusal{
            "CtlNameAtRunTime", "CtlName", MODE_RUN, {}, std::string("Other"), host::ERR_NOT_SET_AT_RUN_TIME},
        PropertyRefusal{"IndexAtRunTime", "Index", MODE_RUN, {}, LONG{1}, host::ERR_NOT_SET_AT_RUN_TIME},
        PropertyRefusal{"DragMode2", "DragMode", MODE_RUN, {}, LONG{2}, host::ERR_INVALID_PROPERTY_VALUE},
        PropertyRefusal{"MousePointer13", "MousePointer", MODE_RUN, {}, LONG{13}, host::ERR_INVALID_PROPERTY_VALUE},
        PropertyRefusal{"WidthMinus1", "Width", MODE_RUN, {}, LONG{-1}, host::ERR_INVALID_PROPERTY_VALUE},
        PropertyRefusal{"Left40000", "Left", MODE_RUN, {}, LONG{40000}, host::ERR_INVALID_PROPERTY_VALUE},
        PropertyRefusal{"FontSize0", "FontSize", MODE_RUN, {}, LONG{0}, host::ERR_INVALID_PROPERTY_VALUE},
        PropertyRefusal{"BackColorAsAWord", "BackColor", MODE_RUN, {}, std::string("red"), host::ERR_TYPE_MISMATCH},
        PropertyRefusal{"TagWithAnElement", "Tag", MODE_RUN, WORD{0}, std::string("x"),
                        host::ERR_WRONG_ARGUMENT_COUNT}),
    test_support::CaseNames{});

}  // namespace
