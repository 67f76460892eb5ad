#pragma once

#include "engine/content/TemplateRef.h"

#include <string>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

// One entry of a hammer's impact particles: the particle template played when the hammer hits a collider
// with that tag. Authored inside ParticleOnCollision.
struct ParticleInfo {
    // The collider tag this entry answers to.
    std::string Id;
    Engine::TemplateRef<Engine::GameObject> Particle;

    static void Reflect(Engine::TypeBuilder<ParticleInfo>& t);
};

} // namespace Tallowmere::Game
