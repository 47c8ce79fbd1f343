// Controls on a form of the reference platform in strict mode, driven as a
// Basic program drives them (ADDLINE, the host's property machinery and
// methods), with their list files in a temporary directory of the test's
// own and every list-file call going through a seam that can fail.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/control_invariants.h"
#include "driver/faulty_file_system.h"
#include "platform/common/kernel/temporary_folder.h"
#include "support/called_from.h"
#include "support/klova_control_fixture.h"

namespace reliability_test {

using driver::ControlInvariantViolations;
using driver::FaultyFileSystem;

// What a read of a property gives: the error number, and the text or number.
struct ReadBack {
    WORD error = 0;
    std::string text;
    LONG number = 0;
};

class ReliabilityTest : public KlovaControlTest {
protected:
    static std::string LineText(LONG index);

    // ADDLINE with the text; its answer.
    INT16 AddLine(HCTL control, const std::string& text);
    // Appends LineText(first) to LineText(first + count - 1), each answered 0.
    void Fill(HCTL control, LONG first, LONG count, test_support::Caller caller = test_support::Caller::current());
    // The List property of the line (ListIndex set to it first), or its error.
    ReadBack ListOf(HCTL control, LONG line);
    // The named property, element 0 for an array.
    ReadBack Get(HCTL control, const std::string& property);
    WORD Set(HCTL control, const std::string& property, LONG value);
    WORD SetText(HCTL control, const std::string& property, const std::string& text);

    // Lines 0 to count - 1 read back through List as LineText gives them
    // (every line for short lists, else the block edges and a spread between).
    void ExpectLinesIntact(HCTL control, LONG count, test_support::Caller caller = test_support::Caller::current());
    void ExpectInvariants(HCTL control, test_support::Caller caller = test_support::Caller::current()) {
        const test_support::CalledFrom trace(caller, "ExpectInvariants");
        EXPECT_EQ(ControlInvariantViolations(control), std::vector<std::string>{});
    }

    platform::kernel::TemporaryFolder directory_{"klova-reliability"};
    platform::kernel::TempFolderSetting tmpdir_{directory_.Path()};
    FaultyFileSystem files_;
};

}  // namespace reliability_test
