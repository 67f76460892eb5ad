#pragma once

#include <utility>

namespace Tallowmere::Core {

// Tiny control helpers.
class Fnd {
public:
    // Invokes the action `times` times (not at all for 0 or less).
    template <class Action>
    static void Repeat(int times, Action&& action) {
        for (int i = 0; i < times; ++i)
            action();
    }
};

} // namespace Tallowmere::Core
