// Finding lines of a list through the store's reader: from where, which way,
// round the end once, in either case unless the text has a capital, across
// blocks.
#include "driver/line_finding.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "driver/line_search.h"
#include "support/case_names.h"
#include "support/klova_control_fixture.h"

namespace {

using test_support::PrintTo;

using driver::FindDirection;

constexpr LONG LINES = 12'000;  // three blocks
// The lines with a word to find, among "line N" for every other.
std::string TextOf(LONG line) {
    switch (line) {
        case 3:
            return "a Needle in lower block";
        case 5000:
            return "needle at the start of block 1";
        case 11'999:
            return "the last line, a NEEDLE";
        default:
            return "line " + std::to_string(line);
    }
}

struct FindCase {
    const char* name;
    LONG from;
    std::string text;
    FindDirection direction;
    std::optional<LONG> found;
};

class LineFindingTest : public KlovaControlTest, public testing::WithParamInterface<FindCase> {};

TEST_P(LineFindingTest, FindsTheLineThatContainsTheText) {
    const HCTL control = CreateRun();
    for (LONG line = 0; line < LINES; ++line) ASSERT_EQ(klova_.AddLine(Window(control), TextOf(line)), 0);
    const FindCase& c = GetParam();
    EXPECT_EQ(driver::FindLine(control, c.from, c.text, c.direction), driver::FoundLine{c.found});

    // In steps with no time to spare, a block or what is left of it a step,
    // the share looked at growing, to the same line.
    driver::TextMatcher matcher(c.text);
    driver::LineSearch search(control, c.from, matcher, c.direction);
    double share = 0;
    int steps = 1;
    for (; !search.Step(std::chrono::steady_clock::duration::zero()); ++steps) {
        EXPECT_GT(search.Share(), share);
        share = search.Share();
    }
    EXPECT_EQ(search.Result(), driver::FoundLine{c.found});
    EXPECT_LE(steps, 4);  // three blocks, one of them cut in two by the start
    if (!c.found) {
        EXPECT_EQ(search.Share(), 1.0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineFindingTest,
    testing::Values(FindCase{"FromTheLineItselfOn", 3, "needle", FindDirection::Forward, 3},
                    FindCase{"OnIntoTheNextBlock", 4, "needle", FindDirection::Forward, 5000},
                    FindCase{"RoundTheEndOnce", 11'999 + 0, "in lower", FindDirection::Forward, 3},
                    FindCase{"ACapitalMatchesOnlyItsCase", 0, "NEEDLE", FindDirection::Forward, 11'999},
                    FindCase{"SmallLettersMatchEitherCase", 5001, "needle", FindDirection::Forward, 11'999},
                    FindCase{"BackFromTheLineItself", 5000, "needle", FindDirection::Backward, 5000},
                    FindCase{"BackIntoTheBlockBefore", 4999, "needle", FindDirection::Backward, 3},
                    FindCase{"BackRoundTheStart", 2, "needle", FindDirection::Backward, 11'999},
                    FindCase{"BackFromOutsideStartsAtTheLast", -1, "line 11998", FindDirection::Backward, 11'998},
                    FindCase{"NoLineContainsIt", 0, "haystack", FindDirection::Forward, std::nullopt},
                    FindCase{"NoLineBackEither", 6000, "haystack", FindDirection::Backward, std::nullopt}),
    test_support::CaseNames{});

struct SpanCase {
    std::string text;
    std::string line;
    std::optional<std::size_t> start;
};

TEST(TextMatcher, TellsWhereInTheLineTheFirstMatchIs) {
    const SpanCase cases[] = {
        {"needle", "a Needle and a needle", 2},
        {"Needle", "a needle and a Needle", 15},
        {"x", "no such letter", std::nullopt},
        {"", "any line", 0},
    };
    for (const SpanCase& c : cases) {
        driver::TextMatcher matcher(c.text);
        const std::optional<driver::MatchSpan> span = matcher.Span(c.line);
        ASSERT_EQ(span.has_value(), c.start.has_value()) << c.text;
        if (span) {
            EXPECT_EQ(span->start, *c.start) << c.text;
            EXPECT_EQ(span->length, c.text.size()) << c.text;
        }
    }
}

TEST_F(KlovaControlTest, FindingInAnEmptyListFindsNothing) {
    EXPECT_EQ(driver::FindLine(CreateRun(), 0, "x", FindDirection::Forward), driver::FoundLine{});
}

}  // namespace
