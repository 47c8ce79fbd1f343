#include <gtest/gtest.h>

#include <cstring>

#include "platform/common/kernel/kernel.h"
#include "support/probe/probe_library.h"

namespace {

namespace kernel = platform::kernel;

using StrictRecords = ProbeHostTest;

TEST_F(StrictRecords, CreatingAStringMovesEveryRecordBehindItsFarAddress) {
    HCTL first = Create();
    HCTL second = Create();
    SEGPTR farFirst = HostDerefControl(first);
    SEGPTR farSecond = HostDerefControl(second);
    std::memcpy(MapSL(farFirst, 6), "first", 6);
    void* firstBefore = MapSL(farFirst, 1);
    void* secondBefore = MapSL(farSecond, 1);

    HostCreateString(HIWORD(first), "moves memory");

    EXPECT_EQ(HostDerefControl(first), farFirst);
    EXPECT_EQ(HostDerefControl(second), farSecond);
    EXPECT_NE(MapSL(farFirst, 1), firstBefore);
    EXPECT_NE(MapSL(farSecond, 1), secondBefore);
    EXPECT_STREQ(static_cast<const char*>(MapSL(farFirst, 6)), "first") << "the bytes moved with the record";
}

TEST_F(StrictRecords, WithoutStrictModeRecordsStay) {
    kernel::SetStrictMode(false);
    HCTL control = Create();
    void* before = MapSL(HostDerefControl(control), 1);
    HostCreateString(HIWORD(control), "no move");
    EXPECT_EQ(MapSL(HostDerefControl(control), 1), before);
}

using StrictRecordsDeathTest = StrictRecords;

// A control that keeps its record's address across HostCreateString reads the
// poisoned bytes it left behind: the sanitizer reports the use after free, and
// without it the far address it finds there faults.
TEST_F(StrictRecordsDeathTest, ARecordAddressKeptAcrossCreatingAStringFails) {
    constexpr WORD CELL = 32;  // past what the allocator writes into freed bytes
    HCTL control = Create();
    HSZ text = HostCreateString(HIWORD(control), "kept");
    auto* record = static_cast<BYTE*>(MapSL(HostDerefControl(control), probe::RECORD_SIZE));
    SEGPTR address = HostDerefString(text);
    std::memcpy(record + CELL, &address, sizeof address);

    EXPECT_DEATH(
        {
            HostCreateString(HIWORD(control), "moves the record");
            SEGPTR stale;
            std::memcpy(&stale, record + CELL, sizeof stale);
            MapSLString(stale);
        },
        "heap-use-after-free|general protection fault");
}

}  // namespace
