// The script target's dictionary (fuzz/script.dict) against the tables it is
// drawn from: every command, every message a script may name and every
// property is in it, and every command's row says what it gives the
// control target's seeds.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <set>
#include <string>

#include "driver/action_codes.h"
#include "host/messages.h"
#include "script/commands.h"

namespace {

// The dictionary's words, without their quotes.
std::set<std::string> DictionaryWords() {
    std::ifstream file(std::string(KLOVA_SOURCE_DIR) + "/fuzz/script.dict");
    std::set<std::string> words;
    std::string line;
    while (std::getline(file, line))
        if (line.size() >= 2 && line.front() == '"' && line.back() == '"')
            words.insert(line.substr(1, line.size() - 2));
    return words;
}

std::array<std::span<const script::Command>, 4> CommandGroups() {
    return {script::ControlCommands(), script::ProgramCommands(), script::UserCommands(), script::LookingCommands()};
}

TEST(FuzzDictionary, HoldsEveryCommandMessageAndProperty) {
    const std::set<std::string> words = DictionaryWords();
    ASSERT_FALSE(words.empty());
    for (const auto& group : CommandGroups())
        for (const script::Command& command : group) EXPECT_TRUE(words.contains(command.name)) << command.name;
#define KLOVA_EXPECT_MESSAGE(name, number, code) EXPECT_TRUE(words.contains(#name)) << #name;
    KLOVA_WINDOW_MESSAGES(KLOVA_EXPECT_MESSAGE)
    KLOVA_CONTROL_MESSAGES(KLOVA_EXPECT_MESSAGE)
#undef KLOVA_EXPECT_MESSAGE
    for (std::string_view property : PROPERTY_NAMES) EXPECT_TRUE(words.contains(std::string(property))) << property;
}

TEST(FuzzDictionary, EveryCommandSaysWhatItGivesTheSeeds) {
    for (const auto& group : CommandGroups())
        for (const script::Command& command : group) EXPECT_NE(command.seed, nullptr) << command.name;
}

}  // namespace
