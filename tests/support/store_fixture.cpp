/*
 * Opens a store for one control before each test, and closes the stores of all controls after it.
 * The helpers in between reach the block buffer through ChangeBuffer, which locks it for one
 * callback, and fetch the record afresh through the host double, since blocks move. Appending,
 * paging and fetching run the store's own functions, while the file helpers read the disk
 * directly.
 */
#include "support/store_fixture.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/library_values.h"
#include "platform/common/kernel/kernel.h"
#include "store/line_store.h"

void StoreTest::SetUp() {
    // The kernel is reset before CreateControl allocates the record and opens the store, so the
    // block count in TearDown covers this test alone.
    platform::kernel::Reset(true);
    // These values are shared by the whole process and would otherwise carry over from the test
    // before.
    LastMetrics = TEXTMETRIC{};
    LastRect = RECT{};
    ASSERT_EQ(CreateControl(WINDOW, &control), 0);
}

void StoreTest::TearDown() {
    for (HCTL each : host.Controls()) {
        SCOPED_TRACE("StoreTest::TearDown, closing control " + std::to_string(each));
        ControlRecord* record = host.Record(each);
        // Copied before the close, as the name is still needed afterwards to look for the file.
        const std::string name = record->TempFileName;
        CloseLineStore(*record);
        if (!name.empty()) {
            EXPECT_FALSE(FileExists(name)) << name << " outlived its store";
        }
    }
    // Each record block belongs to the host double and is freed only in its destructor, so two
    // controls should leave exactly two blocks.
    EXPECT_EQ(platform::kernel::GlobalBlockCount(), host.Controls().size())
        << "memory outlived its store, in StoreTest::TearDown after every store was closed";
}

LONG StoreTest::CreateControl(HWND window, HCTL* created) {
    *created = host.AddControl(window);
    // The record's settings are filled in before OpenLineStore gets to see it.
    ControlRecord* record = host.Record(*created);
    record->MaxLineLength = 20;
    record->ItemHeightTwips = 195;
    record->TabsChanged = 1;
    return OpenLineStore(*record);
}

void StoreTest::AppendLines(LONG first, LONG count, test_support::Caller caller) const {
    const test_support::CalledFrom trace(caller, "AppendLines");
    for (LONG index = first; index < first + count; ++index) {
        // A failure ends this helper at the first bad line, but not the test that called it.
        ASSERT_EQ(Append(LineText(index)), 0) << "line " << index;
    }
}

std::string StoreTest::LineText(LONG index) {
    return "line " + std::to_string(index);
}

std::string StoreTest::ListFileBytes(test_support::Caller caller) const {
    const test_support::CalledFrom trace(caller, "ListFileBytes");
    EXPECT_TRUE(FlushLineStore(*Record()));
    return FileBytes(Record()->TempFileName);
}

BlockRecord StoreTest::Buffer() const {
    BlockRecord copy;
    // Copied while the buffer is locked, so the result stays good after the block is unlocked and
    // moves.
    ChangeBuffer([&copy](BlockRecord* buffer) { std::memcpy(&copy, buffer, sizeof copy); });
    return copy;
}

bool StoreTest::PageIn(LONG block, LONG line) const {
    bool paged = false;
    ChangeBuffer([&](BlockRecord* buffer) { paged = PageInBlock(block, line, *Record(), buffer); });
    return paged;
}

std::optional<std::string> StoreTest::Fetch(LONG index, FetchVariant variant, test_support::Caller caller) const {
    const test_support::CalledFrom trace(caller, "Fetch");
    std::optional<std::string> text;
    ChangeBuffer([&](BlockRecord* buffer) {
        ControlRecord& record = *Record();
        if (!PageInBlock(0, index, record, buffer)) {
            return;
        }
        // Filled, so that a missing terminator shows.
        std::vector<char> bytes(FetchBufferBytes(record, variant), 'X');
        // The slot is the line's place within its block: line LINES_PER_BLOCK + 2 is slot 2.
        FetchLine(record, buffer, static_cast<WORD>(index % LINES_PER_BLOCK), bytes.data(), variant);
        // The search stops at the buffer's end, and the text is taken only if a terminator was
        // found, so a missing one gives no text rather than a read past the end.
        const void* terminator = std::memchr(bytes.data(), '\0', bytes.size());
        EXPECT_NE(terminator, nullptr) << "unterminated text of line " << index;
        if (terminator != nullptr) {
            text = bytes.data();
        }
    });
    return text;
}

// Slots beyond the given offsets stay zero. There must be no more offsets than a block has slots.
std::string BlockBytes(const std::vector<LONG>& offsets, WORD dirty) {
    BlockRecord block{};
    for (std::size_t slot = 0; slot < offsets.size(); ++slot) {
        block.LineOffset[slot] = offsets[slot];
    }
    block.BlockDirty = dirty;
    return std::string(reinterpret_cast<const char*>(&block), sizeof block);
}

// A file that cannot be opened reads as an empty string.
std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool FileExists(const std::string& path) {
    return std::filesystem::exists(path);
}

testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected) {
    if (actual == expected) {
        return testing::AssertionSuccess();
    }
    // When one string is the start of the other, the position is the shorter length: 3 for "abc"
    // against "abcd".
    const auto difference = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    return testing::AssertionFailure() << actual.size() << " bytes where " << expected.size()
                                       << " were expected; the first difference at position "
                                       << (difference.first - actual.begin());
}
