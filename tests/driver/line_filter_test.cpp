// The filter: a source's matching lines copied into a second control after
// their line numbers, a step at a time, and led back to their lines; the
// selected lines' texts as the viewer prints and copies them.
#include "driver/line_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/list_reading.h"
#include "store/lines.h"
#include "support/klova_control_fixture.h"

namespace {

constexpr LONG LINES = 12'000;  // three blocks

std::string TextOf(LONG line) {
    return line % 997 == 0 ? "match " + std::to_string(line) : "line " + std::to_string(line);
}

std::vector<std::string> TextsOf(HCTL control) {
    std::vector<std::string> texts;
    for (LONG line = 0;; ++line) {
        const driver::LineRead read = driver::LineText(control, line);
        if (!read.text) return texts;
        texts.push_back(*read.text);
    }
}

TEST_F(KlovaControlTest, FiltersTheMatchingLinesStepByStepAfterTheirNumbers) {
    const HCTL source = CreateRun();
    for (LONG line = 0; line < LINES; ++line) ASSERT_EQ(klova_.AddLine(Window(source), TextOf(line)), 0);
    const HCTL matches = CreateRun();
    driver::LineFilter filter(source, std::make_unique<driver::TextMatcher>("match"),
                              [&](std::string_view text) { return klova_.AddLine(Window(matches), text); });
    // Step answers true while lines are left to look at, here after 1000 of 12000, so the loop
    // below goes on until it answers false.
    EXPECT_TRUE(filter.Step(1000)) << "done after a first step of a twelfth";
    EXPECT_EQ(filter.Looked(), 1000);
    while (filter.Step(1000)) {
    }
    EXPECT_TRUE(filter.Done());
    EXPECT_FALSE(filter.Unreadable());
    EXPECT_EQ(filter.Looked(), LINES);

    std::vector<std::string> expected;
    for (LONG line = 0; line < LINES; line += 997) expected.push_back(std::to_string(line + 1) + "\tmatch " +
                                                                       std::to_string(line));
    const std::vector<std::string> texts = TextsOf(matches);
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(filter.Matched(), static_cast<long>(expected.size()));
    // The way back gives the zero-based line: the entry at index 1 begins with 998 and leads to
    // 997.
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(driver::SourceLineOf(texts[i]), static_cast<LONG>(i) * 997);
}

TEST_F(KlovaControlTest, AFilterOfAnEmptyListIsDoneAtOnce) {
    driver::LineFilter filter(CreateRun(), std::make_unique<driver::TextMatcher>("x"),
                              [](std::string_view) -> INT16 { return 0; });
    EXPECT_TRUE(filter.Done());
    EXPECT_FALSE(filter.Step(10));
}

TEST(LineFilter, ALineTooLongWithItsNumberIsCutToWhatAControlHolds) {
    const std::string text = driver::FilteredText(41, std::string(MAX_LINE_BYTES, 'x'));
    EXPECT_EQ(text.size(), MAX_LINE_BYTES);
    EXPECT_EQ(text.substr(0, 5), "42\txx");
}

TEST(LineFilter, OnlyANumberFromOneAndATabLeadBackToALine) {
    struct Case {
        const char* text;
        std::optional<LONG> line;
    };
    // "5000000\t" shows that the text after the tab may be empty. "0\ta" would lead to line -1,
    // and 99999999999 does not fit a 32-bit LONG, so both give no line.
    for (const Case& c : {Case{"1\ta", 0}, Case{"5000000\t", 4'999'999}, Case{"0\ta", std::nullopt},
                          Case{"12 a", std::nullopt}, Case{"\ta", std::nullopt}, Case{"12", std::nullopt},
                          Case{"99999999999\ta", std::nullopt}})
        EXPECT_EQ(driver::SourceLineOf(c.text), c.line) << c.text;
}

TEST_F(KlovaControlTest, TheSelectedTextsComeInOrderWithTheirLinesUntilTakeStops) {
    const HCTL control = CreateRun();
    Record(control).MultiSelect = 2;
    for (LONG line = 0; line < LINES; ++line) ASSERT_EQ(klova_.AddLine(Window(control), TextOf(line)), 0);
    klova_.Exports().SelectRange(Window(control), -1, 4998, 5001);
    klova_.Exports().SelectRange(Window(control), -1, 11'999, 11'999);
    std::vector<std::pair<LONG, std::string>> taken;
    const auto take = [&](LONG line, std::string_view text) {
        taken.emplace_back(line, text);
        return true;
    };
    EXPECT_EQ(driver::ReadSelectedTexts(control, take), driver::SelectedTexts::All);
    ASSERT_EQ(taken.size(), 5u);
    EXPECT_EQ(taken[0], std::make_pair(LONG{4998}, TextOf(4998)));
    EXPECT_EQ(taken[3], std::make_pair(LONG{5001}, TextOf(5001)));
    EXPECT_EQ(taken[4], std::make_pair(LONG{11'999}, TextOf(11'999)));
    taken.clear();
    // A line is handed over before the answer is known, so the first one is taken although take
    // answers false.
    EXPECT_EQ(driver::ReadSelectedTexts(control, [&](LONG line, std::string_view text) {
                  taken.emplace_back(line, text);
                  return false;
              }),
              driver::SelectedTexts::Stopped);
    EXPECT_EQ(taken.size(), 1u);
}

}  // namespace
