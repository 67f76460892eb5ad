#pragma once

#include "engine/core/Component.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

// The options screen's haptics switch. Not saved: every run starts with haptics on.
class OptionsMenu final : public Engine::Component {
public:
    bool isHapticsActive = true;

    // Switches haptics to the opposite of isHapticsActive, then flips it.
    void ToggleHaptics();

    static void Reflect(Engine::TypeBuilder<OptionsMenu>& t);
};

} // namespace Tallowmere::Game
