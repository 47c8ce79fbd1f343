// Bytes of the driver's own handed to the control as a far address, as a
// Basic program's texts and arrays reach it; the address lives as long as
// the object and spans exactly the bytes, so that a read past them faults.
#pragma once

#include <string>
#include <vector>

#include "view/win16.h"

namespace driver {

class FarBytes {
public:
    explicit FarBytes(std::vector<char> bytes);
    // The text and a terminating zero.
    explicit FarBytes(const std::string& text);
    FarBytes(const FarBytes&) = delete;
    FarBytes& operator=(const FarBytes&) = delete;
    ~FarBytes();

    SEGPTR Address() const { return address_; }
    LPARAM lParam() const { return static_cast<LPARAM>(address_); }
    // What the control sees at the address, and what it wrote there.
    std::vector<char>& Bytes() { return bytes_; }
    const std::vector<char>& Bytes() const { return bytes_; }

private:
    std::vector<char> bytes_;
    SEGPTR address_;
};

}  // namespace driver
