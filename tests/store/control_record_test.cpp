// The record is an interface with the host: the host reads and writes fields
// at their byte positions, little-endian, so each is checked in the bytes.
#include "store/control_record.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <functional>
#include <ostream>
#include <vector>

namespace {

// Stores one field in a zeroed record and compares every byte of that record with what the host
// must find there. The table gives the field's position, a function that sets it, and the bytes
// expected from that position on. All other bytes must still be zero, so a field that is too wide
// or lies elsewhere fails as well.
struct FieldCase {
    const char* field;
    std::size_t position;
    std::function<void(ControlRecord&)> store;
    std::vector<BYTE> bytes;  // as they must lie from the position on
};

// GoogleTest finds this overload by the argument's type and prints the field's name in its
// messages.
void PrintTo(const FieldCase& field, std::ostream* out) {
    *out << field.field;
}

class RecordBytes : public testing::TestWithParam<FieldCase> {};

TEST_P(RecordBytes, FieldLiesAtItsPositionLittleEndian) {
    const FieldCase& field = GetParam();
    ControlRecord record{};
    field.store(record);
    BYTE raw[sizeof record];
    std::memcpy(raw, &record, sizeof record);
    for (std::size_t i = 0; i < sizeof raw; ++i) {
        // For ListCount at position 7 with four bytes, i from 7 to 10 is compared with the table
        // and any other i with 0.
        const bool inField = i >= field.position && i < field.position + field.bytes.size();
        ASSERT_EQ(raw[i], inField ? field.bytes[i - field.position] : 0) << field.field << " byte " << i;
    }
}

// Positions such as 1, 7 and 11 hold four-byte fields, so the record has to stay packed; ordinary
// alignment would move them. For arrays the last element is checked: BlockPos[999] lies at 48 +
// 3996 = 4044 and ends where BlockBuffer begins, at 4048. Values have bytes that show their order:
// 5000 is 0x1388 and lies as 0x88, 0x13.
INSTANTIATE_TEST_SUITE_P(
    ControlRecord, RecordBytes,
    testing::Values(
        FieldCase{"MultiSelect", 0, [](ControlRecord& r) { r.MultiSelect = 2; }, {0x02}},
        FieldCase{"ItemHeightTwips", 1, [](ControlRecord& r) { r.ItemHeightTwips = 195; }, {0xC3, 0, 0, 0}},
        FieldCase{"ListCount", 7, [](ControlRecord& r) { r.ListCount = 0x11223344; }, {0x44, 0x33, 0x22, 0x11}},
        FieldCase{"TopIndex", 11, [](ControlRecord& r) { r.TopIndex = -2; }, {0xFE, 0xFF, 0xFF, 0xFF}},
        FieldCase{"ListIndex", 17, [](ControlRecord& r) { r.ListIndex = 0x0A0B0C0D; }, {0x0D, 0x0C, 0x0B, 0x0A}},
        FieldCase{"HScroll", 21, [](ControlRecord& r) { r.HScroll = -1; }, {0xFF, 0xFF}},
        FieldCase{"NoResize", 23, [](ControlRecord& r) { r.NoResize = 1; }, {0x01, 0x00}},
        FieldCase{"CurrentBlock", 29, [](ControlRecord& r) { r.CurrentBlock = 999; }, {0xE7, 0x03}},
        FieldCase{"LastBlockFill", 31, [](ControlRecord& r) { r.LastBlockFill = 5000; }, {0x88, 0x13}},
        FieldCase{"Tabs", 43, [](ControlRecord& r) { r.Tabs = 0x12345678; }, {0x78, 0x56, 0x34, 0x12}},
        FieldCase{"ListStyle", 47, [](ControlRecord& r) { r.ListStyle = 1; }, {0x01}},
        FieldCase{"BlockPos[999]",
                  48 + 4 * 999,
                  [](ControlRecord& r) { r.BlockPos[999] = 0x7FFFFFFF; },
                  {0xFF, 0xFF, 0xFF, 0x7F}},
        FieldCase{"BlockBuffer", 4048, [](ControlRecord& r) { r.BlockBuffer = 0xBEEF; }, {0xEF, 0xBE}},
        FieldCase{"TabStopPixels[19]", 4116 + 38, [](ControlRecord& r) { r.TabStopPixels[19] = 0x0102; }, {0x02, 0x01}},
        FieldCase{"TempFileName", 4162, [](ControlRecord& r) { std::memcpy(r.TempFileName, "/t", 3); }, {'/', 't', 0}},
        FieldCase{"FileHandle", 4306, [](ControlRecord& r) { r.FileHandle = -1; }, {0xFF, 0xFF}},
        FieldCase{"LightLineColor",
                  4312,
                  [](ControlRecord& r) { r.LightLineColor = RGB(250, 250, 250); },
                  {250, 250, 250, 0}}),
    [](const testing::TestParamInfo<FieldCase>& info) {
        std::string name;
        for (const char* c = info.param.field; *c != '\0'; ++c) {
            // Test names may hold only letters, digits and underscores, so "BlockPos[999]" becomes
            // "BlockPos999". The names must still differ once the brackets are gone. The cast is
            // needed because isalnum is undefined for negative char values.
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        }
        return name;
    });

}  // namespace
