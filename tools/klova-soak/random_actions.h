// Random host-level actions in the encoding of driver/action_codes.h, each
// a kind drawn evenly and random bytes for its arguments, that never empty
// the control in slot 0: a creation, destruction or Clear (by the action,
// the method or the message) meant for it goes to slot 1 instead.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "driver/action_codes.h"

namespace soak {

class RandomActions {
public:
    explicit RandomActions(std::uint64_t seed) : random_(seed) {}

    // The bytes of one action, its kind first.
    const std::vector<std::uint8_t>& Next();

private:
    std::mt19937_64 random_;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace soak
