#include "random_actions.h"

#include "driver/action_reader.h"

namespace soak {
namespace {

using driver::Action;

// Room for the longest action's arguments: a message's, with its payload.
constexpr std::size_t ACTION_BYTES = 96;

// Whether the action would empty or replace the control in slot 0.
bool EmptiesSlotZero(const std::vector<std::uint8_t>& bytes) {
    const auto action = static_cast<Action>(bytes[0]);
    driver::ActionReader arguments(bytes.data() + 1, bytes.size() - 1);
    const bool slotZero = arguments.Byte() % 2 == 0;
    switch (action) {
        case Action::Create:
        case Action::Destroy:
        case Action::Clear:
            return slotZero;
        case Action::Method:
            return slotZero && arguments.Small() == METHOD_CLEAR;
        case Action::Message: {
            const UINT message = arguments.Message();
            return slotZero && message == HM_METHOD && arguments.Small() == METHOD_CLEAR;
        }
        default:
            return false;
    }
}

}  // namespace

const std::vector<std::uint8_t>& RandomActions::Next() {
    bytes_.resize(ACTION_BYTES);
    bytes_[0] = static_cast<std::uint8_t>(random_() % driver::ACTION_KINDS);
    for (std::size_t i = 1; i < ACTION_BYTES; ++i) bytes_[i] = static_cast<std::uint8_t>(random_());
    if (EmptiesSlotZero(bytes_)) bytes_[1] |= 1;
    return bytes_;
}

}  // namespace soak
