/*
 * Checks how a script line is split into words, how numbers are read, and how texts and floats are
 * printed. Splitting and quoting must agree on their escapes, so one test sends a text through
 * both.
 */
#include "script/script_words.h"

#include <gtest/gtest.h>

#include "script/script_output.h"

namespace {

using script::ParseNumber;
using script::SplitWords;

// Drops the quoted flag, which the tests that need it read from SplitWords directly.
std::vector<std::string> Texts(const std::string& line) {
    std::vector<std::string> out;
    for (const auto& w : SplitWords(line)) out.push_back(w.text);
    return out;
}

TEST(ScriptWords, BlankAndCommentLinesHaveNoWords) {
    EXPECT_TRUE(SplitWords("").empty());
    EXPECT_TRUE(SplitWords("   \t ").empty());
    EXPECT_TRUE(SplitWords("  # additem \"x\"").empty());
}

TEST(ScriptWords, WordsAndQuotedTexts) {
    EXPECT_EQ(Texts("set  ListIndex\t5"), (std::vector<std::string>{"set", "ListIndex", "5"}));
    EXPECT_EQ(Texts("additem \"two words\""), (std::vector<std::string>{"additem", "two words"}));
    // An empty quoted text is still a word, unlike blank space.
    EXPECT_EQ(Texts("additem \"\""), (std::vector<std::string>{"additem", ""}));
    auto words = SplitWords("create run Tabs=\"8, 16\" MultiSelect=2");
    ASSERT_EQ(words.size(), 4u);
    // Quotes may open inside a word: they are removed, the blank between them is kept, and the
    // word as a whole counts as quoted.
    EXPECT_EQ(words[2].text, "Tabs=8, 16");
    EXPECT_TRUE(words[2].quoted);
    EXPECT_FALSE(words[3].quoted);
}

TEST(ScriptWords, Escapes) {
    // \x takes two hexadecimal digits, so \x41 gives A.
    EXPECT_EQ(Texts(R"(x "a\"b\\c\nd\te\x41\x7f")")[1], std::string("a\"b\\c\nd\teA\x7f"));
}

TEST(ScriptWords, MalformedTextsAreErrors) {
    // In turn: no closing quote, an unknown escape, one digit after \x, and an end straight after
    // a backslash.
    for (const char* line : {R"(x "open)", R"(x "bad \q")", R"(x "\x4")", R"(x "ends \)"})
        EXPECT_THROW(SplitWords(line), script::ScriptError) << line;
}

TEST(ScriptWords, Numbers) {
    const std::pair<const char*, std::int64_t> good[] = {{"0", 0},     {"42", 42},     {"-7", -7},
                                                         {"0x1F", 31}, {"-0x10", -16}, {"4999999", 4999999}};
    for (auto [text, value] : good) EXPECT_EQ(ParseNumber(text), value) << text;
    // The whole text must be a number; 12a is not read as 12.
    for (const char* bad : {"", "-", "0x", "12a", "x12", "1.5", "--1"}) EXPECT_FALSE(ParseNumber(bad)) << bad;
}

TEST(ScriptOutput, TextsQuotedWithTheSameEscapes) {
    // Bytes outside printable ASCII come out as \x with two uppercase digits.
    EXPECT_EQ(script::QuoteText("a\"b\\c\nd\te\x01\xff"), R"("a\"b\\c\nd\te\x01\xFF")");
    auto words = SplitWords("x " + script::QuoteText("round\x02trip\n"));
    EXPECT_EQ(words[1].text, "round\x02trip\n");
}

TEST(ScriptOutput, ShortestFloat) {
    EXPECT_EQ(script::ShortestFloat(75.0f), "75");
    EXPECT_EQ(script::ShortestFloat(0.0f), "0");
    // The nearest float to 0.1 is slightly larger, yet the fewest digits that lead back to it are
    // printed.
    EXPECT_EQ(script::ShortestFloat(0.1f), "0.1");
    EXPECT_EQ(script::ShortestFloat(-1830.5f), "-1830.5");
}

}  // namespace
