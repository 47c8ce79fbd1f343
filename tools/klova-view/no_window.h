// What the viewer throws when no window can be had: no display, or SDL
// cannot make one on it. The program tells it by an exit status of its own.
#pragma once

#include <stdexcept>

namespace view {

class NoWindow : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace view
