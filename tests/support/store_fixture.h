// A run-mode control with an open store, driven through the test doubles:
// the host double holds its record, the window double takes its window calls,
// and the list file's calls go through a fault-injecting file seam. Strict
// memory: unlocked blocks really move.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "driver/faulty_file_system.h"
#include "store/control_record.h"
#include "store/lines.h"
#include "support/called_from.h"
#include "support/host_double.h"
#include "support/window_double.h"

using driver::FaultyFileSystem;

class StoreTest : public testing::Test {
protected:
    static constexpr HWND WINDOW = 0x0200;

    void SetUp() override;
    // Closes every control's store and checks that no list file and no memory is left behind.
    void TearDown() override;

    // A control as its creation in run mode leaves it; 0 or the open's error.
    LONG CreateControl(HWND window, HCTL* created);

    ControlRecord* Record() const { return host.Record(control); }
    LONG Append(const std::string& text) const { return AppendLine(ControlRef(WINDOW, control), text.c_str()); }
    // Appends the texts LineText(first) to LineText(first + count - 1), each answered 0.
    void AppendLines(LONG first, LONG count, test_support::Caller caller = test_support::Caller::current()) const;
    static std::string LineText(LONG index);

    // The list file's bytes, after the store's buffered ones are written.
    std::string ListFileBytes(test_support::Caller caller = test_support::Caller::current()) const;
    // A copy of the block buffer.
    BlockRecord Buffer() const;
    // Lets a test change the block buffer the way an operation does.
    template <typename Change>
    void ChangeBuffer(Change change) const {
        HGLOBAL handle = Record()->BlockBuffer;
        change(LockBlockBuffer(handle));
        GlobalUnlock(handle);
    }
    bool PageIn(LONG block, LONG line) const;
    // The line's text as the variant fetches it, its block paged in first; none when paging fails.
    std::optional<std::string> Fetch(LONG index, FetchVariant variant = FetchVariant::Property,
                                     test_support::Caller caller = test_support::Caller::current()) const;

    FaultyFileSystem files;
    WindowDouble windows;
    HostDouble host;
    HCTL control = 0;
};

// A packed field's value: assertions take their arguments by reference, which a packed field cannot give.
template <typename T>
T Field(T value) {
    return value;
}

// The bytes of a stored block: these line offsets, the dirty flag, no line selected, no item data.
std::string BlockBytes(const std::vector<LONG>& offsets, WORD dirty);
std::string FileBytes(const std::string& path);
// Whether two files' bytes agree; tells their sizes and the first difference when not.
testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected);
bool FileExists(const std::string& path);
