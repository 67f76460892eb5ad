#pragma once
// What an animator is playing on its layer: the state (by hash), how far into it (the normalised time
// counts the loops in its whole part), its length and speed. A plain value.

#include <cstdint>
#include <string_view>

namespace Tallowmere::Engine {

struct AnimatorStateInfo {
    uint32_t shortNameHash = 0; // hash of the state name
    uint32_t fullPathHash = 0;  // hash of "Base Layer.<name>"
    float normalizedTime = 0.0f;
    float length = 0.0f; // seconds of the state's clip (1 for a state without a clip)
    float speed = 1.0f;
    bool loop = false;

    // Whether this is the state of that name (or of that full path).
    bool IsName(std::string_view name) const;
};

} // namespace Tallowmere::Engine
