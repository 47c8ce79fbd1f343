// Regular expressions through PCRE2: what matches, the case rule shared with
// plain texts, bytes that are no UTF-8, and a pattern that cannot be used.
#include "driver/pattern_matcher.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "support/klova_control_fixture.h"

namespace {

struct PatternCase {
    const char* pattern;
    std::string line;
    bool matches;
};

void PrintTo(const PatternCase& c, std::ostream* out) {
    *out << '"' << c.pattern << "\" in \"" << c.line << '"';
}

class PatternMatcherTest : public testing::TestWithParam<PatternCase> {};

TEST_P(PatternMatcherTest, MatchesSomePartOfTheLine) {
    const PatternCase& c = GetParam();
    const driver::PatternMatcherMade made = driver::MakePatternMatcher(c.pattern);
    ASSERT_NE(made.matcher, nullptr) << made.error;
    EXPECT_EQ(made.matcher->Matches(c.line), c.matches);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PatternMatcherTest,
    testing::Values(PatternCase{"err(or)? \\d+", "12:00 error 42 in disk", true},
                    PatternCase{"^error", "12:00 error", false},
                    PatternCase{"disk$", "12:00 error 42 in disk", true},
                    // No capital: either case; a capital, or an escape's letter, as given.
                    PatternCase{"error", "ERROR", true}, PatternCase{"Error", "ERROR", false},
                    PatternCase{"err\\D", "ERR!", true}, PatternCase{"a.c", "A\tC", true},
                    // A line's bytes as they are, valid UTF-8 or not; a dot is one byte.
                    PatternCase{"\\xff.\\xfe", std::string("a\xff\x80\xfe"), true},
                    PatternCase{"caf.\\b", "caf\xc3\xa9", false}, PatternCase{"", "", true}));

TEST(PatternMatcher, APatternThatCannotBeUsedSaysWhyAndWhere) {
    const driver::PatternMatcherMade made = driver::MakePatternMatcher("ab(c");
    EXPECT_EQ(made.matcher, nullptr);
    EXPECT_NE(made.error.find("at character 5"), std::string::npos) << made.error;
}

// Whichever matcher takes it, a plain text matches as TextMatcher's rule says.
TEST(PatternMatcher, APlainTextIsLookedForAsItIsInEitherCaseUnlessItHasACapital) {
    struct Case {
        const char* text;
        const char* line;
        bool matches;
    };
    for (const Case& c : {Case{"a.c(", "x A.C( y", true}, Case{"a.c(", "abc(", false}, Case{"A.c(", "a.c(", false},
                          Case{"A.c(", "xA.c(", true}, Case{"\\d+", "a\\d+", true}, Case{"é", "É", false},
                          Case{"12", "a12", true}}) {
        const driver::PatternMatcherMade made = driver::MakeLineMatcher(c.text, false);
        ASSERT_NE(made.matcher, nullptr);
        EXPECT_EQ(made.matcher->Matches(c.line), c.matches) << c.text << " in " << c.line;
        EXPECT_EQ(made.matcher->Span(c.line).has_value(), c.matches) << c.text << " in " << c.line;
    }
}

// Where the first match is, for a find to scroll to: PCRE2's own offsets.
TEST(PatternMatcher, TellsWhereInTheLineTheFirstMatchIs) {
    struct Case {
        const char* pattern;
        const char* line;
        std::optional<driver::MatchSpan> span;
    };
    for (const Case& c : {Case{"e\\d+", "one e12 and e3", driver::MatchSpan{4, 3}},
                          Case{"x*", "abc", driver::MatchSpan{0, 0}}, Case{"^b", "abc", std::nullopt}}) {
        const driver::PatternMatcherMade made = driver::MakePatternMatcher(c.pattern);
        ASSERT_NE(made.matcher, nullptr) << made.error;
        const std::optional<driver::MatchSpan> span = made.matcher->Span(c.line);
        ASSERT_EQ(span.has_value(), c.span.has_value()) << c.pattern;
        if (span) {
            EXPECT_EQ(span->start, c.span->start) << c.pattern;
            EXPECT_EQ(span->length, c.span->length) << c.pattern;
        }
    }
}

TEST_F(KlovaControlTest, FindsTheLineAPatternMatchesAcrossBlocks) {
    const HCTL control = CreateRun();
    for (LONG line = 0; line < 12'000; ++line)
        ASSERT_EQ(klova_.AddLine(Window(control), line == 10'001 ? "id=ab12" : "id=" + std::to_string(line)), 0);
    driver::PatternMatcherMade made = driver::MakePatternMatcher("id=[a-z]+\\d");
    ASSERT_NE(made.matcher, nullptr);
    EXPECT_EQ(driver::FindLine(control, 20, *made.matcher, driver::FindDirection::Forward).line, 10'001);
    EXPECT_EQ(driver::FindLine(control, 20, *made.matcher, driver::FindDirection::Backward).line, 10'001);
}

}  // namespace
