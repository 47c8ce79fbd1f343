/*
 * Checks the library's data segment image field by field: the control model, the property and
 * event lists, and the fixups for far addresses. The layout gives the offset at which each table
 * begins, and a near reference inside the image is a 16-bit offset into the same bytes, with 0 for
 * none. The tests start at a layout offset and follow such references with WordAt, DwordAt and
 * TextAt. No library is loaded here, so the control procedure's address is still 0 and its place
 * and target are checked through the fixup.
 */
#include "host/model_tables.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const DataSegmentImage& image = LibraryDataSegment();

// Joins two bytes, low byte first, so that a word can be read at an odd offset too: the bytes 0x00
// and 0x03 give 0x0300.
WORD WordAt(WORD at) { return static_cast<WORD>(image.bytes[at] | (image.bytes[at + 1] << 8)); }
DWORD DwordAt(WORD at) { return WordAt(at) | (static_cast<DWORD>(WordAt(at + 2)) << 16); }
std::string TextAt(WORD at) { return reinterpret_cast<const char*>(&image.bytes[at]); }

TEST(ControlModel, EveryFieldInOrder) {
    WORD m = image.layout.controlModel;
    EXPECT_EQ(WordAt(m + 0), 0x0300);
    EXPECT_EQ(DwordAt(m + 2), 0x00000013u);
    EXPECT_EQ(DwordAt(m + 6), 0u) << "the control procedure's address is a load-time fixup";
    EXPECT_EQ(WordAt(m + 10), 0x000B);
    EXPECT_EQ(DwordAt(m + 12), 0x40B00000u);
    EXPECT_EQ(WordAt(m + 16), 4324);
    EXPECT_EQ(WordAt(m + 18), 8000);
    EXPECT_EQ(TextAt(WordAt(m + 20)), "Klova");
    EXPECT_EQ(TextAt(WordAt(m + 22)), "KlovaBox");
    EXPECT_EQ(WordAt(m + 24), 0) << "no parent class";
    EXPECT_EQ(WordAt(m + 26), image.layout.propertyList);
    EXPECT_EQ(WordAt(m + 28), image.layout.eventList);
    // Three single bytes, at 30 to 32, put the last word at the odd offset 33 and make the model
    // 35 bytes long.
    EXPECT_EQ(image.bytes[m + 30], 0);
    EXPECT_EQ(image.bytes[m + 31], 4);
    EXPECT_EQ(image.bytes[m + 32], 0);
    EXPECT_EQ(WordAt(m + 33), 0);
}

TEST(ControlModel, FarAddressesAreFixedUpAtLoad) {
    ASSERT_EQ(image.codeFixups.size(), 1u);
    EXPECT_EQ(image.codeFixups[0].offset, image.layout.controlModel + 6);
    EXPECT_EQ(image.codeFixups[0].ordinal, 5) << "KLOVACTLPROC";
    WORD info = image.layout.modelInfo;
    EXPECT_EQ(WordAt(info), 0x0300);
    // Followed from the model information, the chain is entry 1, which leads to the list, then
    // entry 0, which leads from the list to the model.
    EXPECT_EQ(image.dataFixups[1].offset, info + 2);
    EXPECT_EQ(image.dataFixups[1].target, image.layout.modelList);
    EXPECT_EQ(image.dataFixups[0].offset, image.layout.modelList);
    EXPECT_EQ(image.dataFixups[0].target, image.layout.controlModel);
    EXPECT_EQ(DwordAt(image.layout.modelList + 4), 0u) << "the list of models ends with 0";
    // The model information is a word and a far address, six bytes, and nothing comes after it in
    // the image.
    EXPECT_EQ(image.size, info + 6);
}

TEST(PropertyList, StandardEntriesAreComplementsOfTheHostsNumbers) {
    // Pairs of a position in the list and the host's number k, stored as 0xFFFF - k: position 1
    // has k = 3 and holds 0xFFFC. The positions left out, 17, 25 to 32 and 34 to 36, are the
    // library's own properties, tested below.
    const std::pair<int, int> standard[] = {{0, 0},   {1, 3},   {2, 22},  {3, 21},  {4, 9},   {5, 14},
                                            {6, 15},  {7, 13},  {8, 18},  {9, 16},  {10, 17}, {11, 4},
                                            {12, 8},  {13, 31}, {14, 1},  {15, 5},  {16, 11}, {18, 19},
                                            {19, 24}, {20, 25}, {21, 6},  {22, 10}, {23, 7},  {24, 2},
                                            {33, 20}};
    for (auto [position, k] : standard)
        EXPECT_EQ(WordAt(image.layout.propertyList + 2 * position), 0xFFFF - k) << "position " << position;
    EXPECT_EQ(WordAt(image.layout.propertyList), 0xFFFF);
    EXPECT_EQ(WordAt(image.layout.propertyList + 2 * 37), 0) << "37 entries, then 0";
}

struct OwnPropertyCase {
    int number;
    const char* name;
    DWORD flags;
    BYTE dataPosition;
    std::vector<std::string> enumTexts;
};

TEST(PropertyList, OwnPropertyRecords) {
    const OwnPropertyCase cases[] = {
        {17, "MultiSelect", 0x00013606, 0, {"0 - None", "1 - Simple", "2 - Extended"}},
        {25, "ListIndex", 0x00002E03, 17, {}},
        {26, "TopIndex", 0x00002E03, 11, {}},
        {27, "List", 0x00004D01, 0, {}},
        {28, "ListCount", 0x00003803, 7, {}},
        {29, "NewIndex", 0x00005803, 7, {}},
        {30, "Selected", 0x00004D03, 0, {}},
        {31, "ItemData", 0x00004D03, 0, {}},
        {32, "HScroll", 0x00012604, 21, {}},
        {34, "Tabs", 0x00012601, 43, {}},
        {35, "NoResize", 0x00012604, 23, {}},
        {36, "ListStyle", 0x00013606, 47, {"Standard", "Three D"}},
    };
    for (const OwnPropertyCase& c : cases) {
        SCOPED_TRACE(c.name);
        WORD info = WordAt(image.layout.propertyList + 2 * c.number);
        // The two kinds of entry are told apart by size: the complements lie close to 0xFFFF, the
        // lowest being 0xFFFF - 31 = 0xFFE0, while an offset into the image is small.
        ASSERT_LT(info, 0x8000) << "a near reference, not a complement";
        EXPECT_EQ(TextAt(WordAt(info)), c.name);
        EXPECT_EQ(DwordAt(info + 2), c.flags);
        EXPECT_EQ(image.bytes[info + 6], c.dataPosition);
        EXPECT_EQ(image.bytes[info + 7], 0) << "data information";
        EXPECT_EQ(DwordAt(info + 8), 0u) << "default value";
        WORD texts = WordAt(info + 12);
        // The byte holds the highest index and not the count: the three texts of MultiSelect give
        // 2, and a property without texts has 0.
        EXPECT_EQ(image.bytes[info + 14], c.enumTexts.empty() ? 0 : c.enumTexts.size() - 1);
        if (c.enumTexts.empty()) {
            EXPECT_EQ(texts, 0);
            continue;
        }
        for (const std::string& expected : c.enumTexts) {
            EXPECT_EQ(TextAt(texts), expected);
            // The texts lie one after another, each with its ending zero: "0 - None" has 8
            // characters, so the next text starts 9 bytes further on.
            texts = static_cast<WORD>(texts + expected.size() + 1);
        }
        EXPECT_EQ(image.bytes[texts], 0) << "ended by an empty text";
    }
}

TEST(EventList, TwelveStandardEventsThenHScroll) {
    for (int k = 0; k < 12; ++k) EXPECT_EQ(WordAt(image.layout.eventList + 2 * k), 0xFFFF - k);
    // The last of the twelve written out as a number, 0xFFFF - 11, as a check on the formula in
    // the loop.
    EXPECT_EQ(WordAt(image.layout.eventList + 2 * 11), 0xFFF4);
    EXPECT_EQ(WordAt(image.layout.eventList + 2 * 12), image.layout.eventInfo);
    EXPECT_EQ(WordAt(image.layout.eventList + 2 * 13), 0);
}

TEST(EventList, HScrollEventInfo) {
    WORD e = image.layout.eventInfo;
    EXPECT_EQ(TextAt(WordAt(e)), "HScroll");
    EXPECT_EQ(WordAt(e + 2), 1) << "one parameter";
    EXPECT_EQ(WordAt(e + 4), 2) << "one far address, in words";
    // Two steps: offset 6 holds a near reference, and the word it leads to is the parameter's
    // type.
    EXPECT_EQ(WordAt(WordAt(e + 6)), 3) << "a single-precision real";
    EXPECT_EQ(TextAt(WordAt(e + 8)), "left_twips As Single");
    EXPECT_EQ(DwordAt(e + 10), 0u);
}

// The first 16 bytes stay zero, so that a reference of 0, as for the missing parent class or a
// property without texts, cannot be taken for a table.
TEST(DataSegment, NearReferenceZeroNamesNothing) {
    for (int i = 0; i < 16; ++i) EXPECT_EQ(image.bytes[i], 0);
}

}  // namespace
