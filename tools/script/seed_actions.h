// The fuzzer's actions (driver/action_codes.h) that a script's commands come
// to, for the control target's seed corpus (fuzz/seed_corpus.cpp). Each
// command of the language has, beside the function that runs it, one that
// writes its actions here: NoActions for one that only looks, or that no
// action does. The actions go to slots, the two taken in turn by create.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "driver/action_codes.h"
#include "script/arguments.h"

namespace script {

class SeedActions {
public:
    // A script's `load FILE` reads FILE in dataDirectory.
    explicit SeedActions(std::filesystem::path dataDirectory) : data_(std::move(dataDirectory)) {}

    driver::ActionWriter& Out() { return out_; }
    const std::vector<std::uint8_t>& Bytes() const { return out_.Bytes(); }
    const std::filesystem::path& DataDirectory() const { return data_; }
    std::uint8_t Current() const { return current_; }

    // Takes the next slot for a control of that name (empty: the name the
    // host gives) and makes it current.
    std::uint8_t NewSlot(const std::string& name);
    void Use(const std::string& name) { current_ = SlotOf(name); }
    // The slot of the control of that name; the current one for an unknown name.
    std::uint8_t SlotOf(const std::string& name) const;

    // A Message action to the current slot, its payload filled up with zeros.
    void Message(UINT message, WPARAM wParam, std::uint32_t lParam, const std::vector<std::uint8_t>& payload = {});
    // A mouse action to the current slot from the arguments x, y, modifiers...
    void Mouse(driver::Action action, const Arguments& arguments);
    // A stored value: a small number, a 32-bit number or a text.
    void StoredValue(const std::string& text);

    // The property and element bytes of a word: "List(3)" is the property
    // List and the element 3; "ListIndex" names no element.
    static std::pair<std::uint8_t, std::uint8_t> PropertyAndElement(const std::string& word);
    // The modifier bits of the words from position from on.
    static std::uint8_t Modifiers(const Arguments& arguments, std::size_t from);

private:
    std::filesystem::path data_;
    driver::ActionWriter out_;
    std::map<std::string, std::uint8_t> slots_;
    std::uint8_t current_ = 0;
    std::uint8_t next_ = 0;
    int created_ = 0;
};

using SeedHandler = void (*)(SeedActions&, const Arguments&);

// The seed of a command that gives the fuzzer no action.
void NoActions(SeedActions& seed, const Arguments& arguments);

}  // namespace script
