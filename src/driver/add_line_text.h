// One buffer of the program's own for the texts it hands to ADDLINE, mapped
// to a far address at its first use and again only when a longer text needs
// it to grow: what a program that appends millions of lines does.
#pragma once

#include <cstring>
#include <string_view>
#include <vector>

#include "view/win16.h"

namespace driver {

class AddLineText {
public:
    AddLineText() = default;
    AddLineText(const AddLineText&) = delete;
    AddLineText& operator=(const AddLineText&) = delete;
    ~AddLineText();

    // Copies the text and a terminating zero into the buffer; its far address,
    // valid until the next call. Inline: a fill holds every line.
    SEGPTR Hold(std::string_view text) {
        if (text.size() >= bytes_.size()) Grow(text.size() + 1);
        std::memcpy(bytes_.data(), text.data(), text.size());
        bytes_[text.size()] = '\0';
        return address_;
    }

private:
    void Grow(std::size_t bytes);

    std::vector<char> bytes_;
    SEGPTR address_ = 0;
};

}  // namespace driver
