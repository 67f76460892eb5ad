#pragma once

#include "engine/core/Component.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

// The growing blast of a hammer-on-hammer hit: its object scales up linearly from nothing to
// _explosionScale over _explosionTime seconds of game time, with one soft haptic tap in its first frame,
// and is destroyed in the first frame after that time has passed. Spawned by the hammer.
class Explosion final : public Engine::Component {
public:
    float _explosionScale = 3.0f;
    float _explosionTime = 0.25f;
    // Seconds of game time lived so far.
    float _t = 0.0f;

    void Update() override;

    static void Reflect(Engine::TypeBuilder<Explosion>& t);

private:
    // One tap per explosion: one made just before the level freezes lives on through the end screen
    // (its clock stands still), and a tap every frame would buzz the phone until the level is closed.
    bool m_tapped = false;
};

} // namespace Tallowmere::Game
