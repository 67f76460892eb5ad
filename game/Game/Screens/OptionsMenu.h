#pragma once

#include "engine/core/Component.h"

namespace Tallowmere::Game {

// The options screen's haptics switch. Not saved: every run starts with haptics on.
class OptionsMenu final : public Engine::Component {
public:
    bool isHapticsActive = true;

    // Switches haptics to the opposite of isHapticsActive, then flips it.
    void ToggleHaptics();
};

} // namespace Tallowmere::Game
