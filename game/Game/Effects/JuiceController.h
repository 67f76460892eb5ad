#pragma once

#include "framework/Core/Juice/Juice.h"

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

// Plays a juice each time its component is enabled and puts the juice's target back where it was when
// it is disabled, so that a pulsing hint always starts and ends at its authored pose.
class JuiceController final : public Engine::Component {
public:
    Core::Juice onEnableJuice;
    // The target's world position and local scale when the component was last enabled.
    Engine::Vector3 startPos{0.0f};
    Engine::Vector3 startScale{1.0f};

    void OnEnable() override;
    void OnDisable() override;
    // Plays the juice again.
    void Run();

    static void Reflect(Engine::TypeBuilder<JuiceController>& t);
};

} // namespace Tallowmere::Game
