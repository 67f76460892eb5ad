#pragma once

#include "game/Game/Hammer/ParticleInfo.h"

#include "engine/content/TemplateRef.h"
#include "engine/core/Component.h"

#include <string_view>
#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

// Plays impact particles where a hammer hits something, chosen by the tag of the collider it hit: every
// entry of Particles naming that tag, or DefaultParticle when none does. Each particle is made under the
// level being played and removed _timeToDestroy seconds (scaled time) later. On each hammer model; the
// hammer calls it from its contacts.
class ParticleOnCollision : public Engine::Component {
public:
    float _timeToDestroy = 5.0f;
    // Played for a tag that no entry names; nothing is played when it is not set.
    Engine::TemplateRef<Engine::GameObject> DefaultParticle;
    std::vector<ParticleInfo> Particles;

    void PlayParticle(std::string_view tag);

    static void Reflect(Engine::TypeBuilder<ParticleOnCollision>& t);

private:
    void Spawn(const Engine::TemplateRef<Engine::GameObject>& particle);
};

} // namespace Tallowmere::Game
