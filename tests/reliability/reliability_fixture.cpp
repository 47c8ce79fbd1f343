/*
 * Fills controls with lines whose text is computed from their index, so a later read can be
 * checked without a stored copy. Reading a line takes two steps, setting ListIndex and then
 * getting List, so it changes the control's state. Refusals come back as numbers in the results,
 * and the bulk helpers assert on them.
 */
#include "reliability/reliability_fixture.h"

#include <set>

#include "driver/far_bytes.h"
#include "store/block_record.h"

namespace reliability_test {

std::string ReliabilityTest::LineText(LONG index) {
    return "line " + std::to_string(index);
}

// The temporary FarBytes lives until the end of the full expression, so its address holds for the
// whole call.
INT16 ReliabilityTest::AddLine(HCTL control, const std::string& text) {
    return klova_.Exports().AddLine(Window(control), driver::FarBytes(text).Address());
}

void ReliabilityTest::Fill(HCTL control, LONG first, LONG count, test_support::Caller caller) {
    const test_support::CalledFrom trace(caller, "Fill");
    for (LONG index = first; index < first + count; ++index) {
        // A refusal ends this function only; the caller runs on unless it checks HasFatalFailure.
        ASSERT_EQ(AddLine(control, LineText(index)), 0) << "line " << index;
    }
}

ReadBack ReliabilityTest::ListOf(HCTL control, LONG line) {
    if (WORD refused = Set(control, "ListIndex", line)) {
        ReadBack read;
        read.error = refused;
        return read;
    }
    return Get(control, "List");
}

ReadBack ReliabilityTest::Get(HCTL control, const std::string& property) {
    const bool array = property == "List" || property == "Selected" || property == "ItemData";
    platform::host::PropertyResult result =
        host_.GetProperty(control, property, array ? std::optional<WORD>(0) : std::nullopt);
    ReadBack read;
    read.error = result.error;
    // A value of another type leaves text empty and number 0, with error as the host gave it.
    if (const auto* text = std::get_if<std::string>(&result.value)) read.text = *text;
    if (const auto* number = std::get_if<LONG>(&result.value)) read.number = *number;
    return read;
}

WORD ReliabilityTest::Set(HCTL control, const std::string& property, LONG value) {
    const bool array = property == "Selected" || property == "ItemData";
    return host_.SetProperty(control, property, array ? std::optional<WORD>(0) : std::nullopt, value);
}

WORD ReliabilityTest::SetText(HCTL control, const std::string& property, const std::string& text) {
    return host_.SetProperty(control, property, std::nullopt, text);
}

void ReliabilityTest::ExpectLinesIntact(HCTL control, LONG count, test_support::Caller caller) {
    const test_support::CalledFrom trace(caller, "ExpectLinesIntact");
    // The set drops duplicates and sorts, so reads go upward and ListIndex ends at count - 1; a
    // count of 0 reads nothing.
    std::set<LONG> lines;
    if (count <= 2000) {
        for (LONG line = 0; line < count; ++line) lines.insert(line);
    } else {
        // For 6000 lines this picks 0, 997 and so on up to 5982.
        for (LONG line = 0; line < count; line += 997) lines.insert(line);
        for (LONG edge = 0; edge <= count; edge += LINES_PER_BLOCK) {
            for (LONG line : {edge - 1, edge, edge + 1}) {
                if (line >= 0 && line < count) lines.insert(line);
            }
        }
        lines.insert(count - 1);
    }
    for (LONG line : lines) {
        const ReadBack read = ListOf(control, line);
        ASSERT_EQ(read.error, 0) << "line " << line;
        ASSERT_EQ(read.text, LineText(line)) << "line " << line;
    }
}

}  // namespace reliability_test
