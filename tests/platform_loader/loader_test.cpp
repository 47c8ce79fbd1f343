/*
 * Loads a small library defined here through the platform's loader and checks its start-up call,
 * data segment, exports, resources and unloading. LoadLibrary calls Startup, which records its
 * arguments; the data selector among them leads the tests to the segment and to the two cells the
 * loader filled. Freeing the last use calls Exit. Both are plain functions without a context
 * argument, so they share state with the tests through globals that are reset before each test.
 * The death tests cover addresses and fixups that must stop the process.
 */
#include "platform/common/loader/loader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/common/kernel/kernel.h"
#include "support/platform_fixture.h"

namespace {

namespace kernel = platform::kernel;
namespace loader = platform::loader;

// A library with a data segment holding a text and two cells that the loader
// fills: the far code address of SECOND, and the far address of the text.
constexpr WORD TEXT_OFFSET = 0;
// The text takes bytes 0 to 5; the cells take four bytes each, 8 to 11 and 12 to 15, and so end
// exactly with the 16-byte segment.
constexpr WORD CODE_CELL = 8;
constexpr WORD DATA_CELL = 12;
constexpr BYTE DATA_SEGMENT[16] = {'h', 'e', 'l', 'l', 'o', 0};
// 7 is an ordinal, that of SECOND in EXPORTS, not a position in the table.
constexpr CodeFixup CODE_FIXUPS[] = {{CODE_CELL, 7}};
constexpr DataFixup DATA_FIXUPS[] = {{DATA_CELL, TEXT_OFFSET}};
constexpr BYTE BITMAP_BYTES[] = {1, 2, 3};
const ResourceEntry RESOURCES[] = {{RT_BITMAP, 8000, BITMAP_BYTES}};

// The command line is copied into a string, so a record stays valid after the start-up call
// returns; the pointer passed in must not be null.
struct StartupCall {
    HINSTANCE instance;
    WORD dataSegment;
    WORD heapSize;
    std::string commandLine;
};
std::vector<StartupCall> startups;
// What Startup returns: 0 makes the load fail.
INT16 startupAnswer = 1;
int exitCalls = 0;

INT16 Startup(HINSTANCE instance, WORD dataSegment, WORD heapSize, LPSTR commandLine) {
    startups.push_back({instance, dataSegment, heapSize, commandLine});
    return startupAnswer;
}
LONG First() {
    return 1;
}
LONG Second() {
    return 2;
}
INT16 Exit(INT16) {
    ++exitCalls;
    return 1;
}

// Gives functions of different signatures the one type the export table holds; the tests compare
// addresses after the same cast.
FARPROC Proc(auto* function) {
    return reinterpret_cast<FARPROC>(function);
}

// The ordinals have gaps and differ from the positions, so a lookup that mixed the two up would
// fail. Exit is reachable only through the WEP entry, which is how the loader finds it.
const ExportEntry EXPORTS[] = {{3, "FIRST", Proc(&First)}, {7, "SECOND", Proc(&Second)}, {9, "WEP", Proc(&Exit)}};
const ModuleDefinition MODULE{"TESTLIB", Startup, EXPORTS, DATA_SEGMENT, CODE_FIXUPS, DATA_FIXUPS, RESOURCES};

// The offset is the low word and the selector the high word of the far address. MapSL checks that
// all four bytes lie in the segment, and memcpy reads them whatever their alignment.
DWORD ReadDword(WORD selector, WORD offset) {
    DWORD value;
    std::memcpy(&value, kernel::MapSL(MAKELONG(offset, selector), 4), 4);
    return value;
}

// The tests rely on the library not being loaded when they begin: a copy left loaded would be
// shared, Startup would not run and startups would stay empty.
class Loader : public PlatformTest {
protected:
    void SetUp() override {
        startups.clear();
        startupAnswer = 1;
        exitCalls = 0;
    }
};

TEST_F(Loader, StartUpReceivesTheInstanceAndItsDataSegment) {
    HINSTANCE instance = loader::LoadLibrary(MODULE);
    ASSERT_NE(instance, 0);
    ASSERT_EQ(startups.size(), 1u);
    EXPECT_EQ(startups[0].instance, instance);
    EXPECT_EQ(startups[0].heapSize, 0);
    EXPECT_EQ(startups[0].commandLine, "");
    WORD data = startups[0].dataSegment;
    EXPECT_STREQ(kernel::MapSLString(MAKELONG(TEXT_OFFSET, data)), "hello");
    // Asks for 17 bytes of a 16-byte segment, one too many.
    EXPECT_DEATH(kernel::MapSL(MAKELONG(0, data), sizeof DATA_SEGMENT + 1), "outside the segment")
        << "the data segment is as large as its image";
}

TEST_F(Loader, DataSegmentIsAWritableCopyOfTheImage) {
    loader::LoadLibrary(MODULE);
    auto* text = static_cast<char*>(kernel::MapSL(MAKELONG(TEXT_OFFSET, startups[0].dataSegment), 6));
    // The casts bring char and BYTE pointers to one type, so that the addresses are compared.
    EXPECT_NE(static_cast<const void*>(text), static_cast<const void*>(DATA_SEGMENT));
    text[0] = 'j';
    EXPECT_EQ(DATA_SEGMENT[0], 'h');
}

TEST_F(Loader, FixupsHoldFarAddressesOfTheExportAndOfTheData) {
    loader::LoadLibrary(MODULE);
    WORD data = startups[0].dataSegment;
    SEGPTR code = ReadDword(data, CODE_CELL);
    EXPECT_NE(HIWORD(code), data) << "code has a selector of its own";
    EXPECT_EQ(loader::ResolveCodeAddress(code), Proc(&Second));
    EXPECT_EQ(ReadDword(data, DATA_CELL), MAKELONG(TEXT_OFFSET, data));
}

// Names match by case, and ordinal 4, which falls in the gap between 3 and 7, finds nothing.
// WORD{3} selects the lookup by ordinal.
TEST_F(Loader, ExportsAreFoundByNameAndByOrdinal) {
    HINSTANCE instance = loader::LoadLibrary(MODULE);
    EXPECT_EQ(loader::GetProcAddress(instance, "FIRST"), Proc(&First));
    EXPECT_EQ(loader::GetProcAddress(instance, "SECOND"), Proc(&Second));
    EXPECT_EQ(loader::GetProcAddress(instance, WORD{3}), Proc(&First));
    EXPECT_EQ(loader::GetProcAddress(instance, WORD{7}), Proc(&Second));
    EXPECT_EQ(loader::GetProcAddress(instance, "THIRD"), nullptr);
    EXPECT_EQ(loader::GetProcAddress(instance, "first"), nullptr);
    EXPECT_EQ(loader::GetProcAddress(instance, WORD{4}), nullptr);
    EXPECT_EQ(loader::GetProcAddress(static_cast<HINSTANCE>(instance + 8), "FIRST"), nullptr);
}

TEST_F(Loader, ResourcesAreFoundByTypeAndNumber) {
    HINSTANCE instance = loader::LoadLibrary(MODULE);
    std::span<const BYTE> bitmap = loader::ResourceBytes(instance, RT_BITMAP, 8000);
    // The span points into the module's own array rather than a copy, so that array has to outlive
    // its use.
    EXPECT_EQ(bitmap.data(), BITMAP_BYTES);
    EXPECT_EQ(bitmap.size(), sizeof BITMAP_BYTES);
    EXPECT_TRUE(loader::ResourceBytes(instance, RT_BITMAP, 8001).empty());
}

TEST_F(Loader, AFailedStartUpLeavesNothingLoaded) {
    startupAnswer = 0;
    EXPECT_EQ(loader::LoadLibrary(MODULE), 0);
    ASSERT_EQ(startups.size(), 1u);
    // Startup was given an instance before it refused, and that handle must lead nowhere once the
    // load has failed.
    EXPECT_EQ(loader::GetProcAddress(startups[0].instance, "FIRST"), nullptr);
    EXPECT_EQ(exitCalls, 0) << "a library that never started is not told to exit";
    startupAnswer = 1;
    EXPECT_NE(loader::LoadLibrary(MODULE), 0) << "a later load starts afresh";
    EXPECT_EQ(startups.size(), 2u);
}

// Two loads need two frees: the first leaves the exports reachable, the second calls Exit, and a
// third changes nothing.
TEST_F(Loader, ALoadedLibraryIsSharedUntilItsLastUserFreesIt) {
    HINSTANCE first = loader::LoadLibrary(MODULE);
    HINSTANCE second = loader::LoadLibrary(MODULE);
    EXPECT_EQ(second, first);
    EXPECT_EQ(startups.size(), 1u);
    loader::FreeLibrary(first);
    EXPECT_EQ(exitCalls, 0);
    EXPECT_NE(loader::GetProcAddress(first, "FIRST"), nullptr);
    loader::FreeLibrary(first);
    EXPECT_EQ(exitCalls, 1);
    EXPECT_EQ(loader::GetProcAddress(first, "FIRST"), nullptr);
    loader::FreeLibrary(first);
    EXPECT_EQ(exitCalls, 1) << "an instance no longer loaded is ignored";
}

using LoaderDeathTest = Loader;

TEST_F(LoaderDeathTest, CodeAddressesThatAreNoExportFault) {
    loader::LoadLibrary(MODULE);
    SEGPTR code = ReadDword(startups[0].dataSegment, CODE_CELL);
    // Being in the library's code segment is not enough: the offset must be exactly an export's.
    // The last case uses the data selector, which belongs to no code at all.
    EXPECT_DEATH(loader::ResolveCodeAddress(code + 1), "protection fault: calling .* no export of TESTLIB");
    EXPECT_DEATH(loader::ResolveCodeAddress(code + 0x100), "no export of TESTLIB");
    EXPECT_DEATH(loader::ResolveCodeAddress(MAKELONG(0, startups[0].dataSegment)), "in no loaded library's code");
}

TEST_F(LoaderDeathTest, CodeOfAFreedLibraryFaults) {
    HINSTANCE instance = loader::LoadLibrary(MODULE);
    // Read while the library is still loaded, since the cell lies in its data segment.
    SEGPTR code = ReadDword(startups[0].dataSegment, CODE_CELL);
    loader::FreeLibrary(instance);
    EXPECT_DEATH(loader::ResolveCodeAddress(code), "in no loaded library's code");
}

TEST_F(LoaderDeathTest, BrokenFixupsStopTheLoad) {
    // EXPORTS has 3, 7 and 9, so 8 names nothing.
    constexpr CodeFixup unknownOrdinal[] = {{CODE_CELL, 8}};
    EXPECT_DEATH(loader::LoadLibrary({"BADORD", Startup, EXPORTS, DATA_SEGMENT, unknownOrdinal}),
                 "names ordinal 8, which the library does not export");
    // A four-byte address at 14 would end at 18, past the 16 bytes of the segment, though the cell
    // starts inside it.
    constexpr CodeFixup pastTheEnd[] = {{14, 7}};
    EXPECT_DEATH(loader::LoadLibrary({"BADEND", Startup, EXPORTS, DATA_SEGMENT, pastTheEnd}), "outside the segment");
}

}  // namespace
