#include "game/Game/Hammer/ParticleOnCollision.h"

#include "game/Game/Flow/LevelScope.h"

#include "engine/content/Instantiate.h"
#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"

namespace Tallowmere::Game {

void ParticleOnCollision::Reflect(Engine::TypeBuilder<ParticleOnCollision>& t) {
    t.Field("_timeToDestroy", &ParticleOnCollision::_timeToDestroy);
    t.Field("DefaultParticle", &ParticleOnCollision::DefaultParticle);
    t.Field("Particles", &ParticleOnCollision::Particles);
    t.Method("PlayParticle", &ParticleOnCollision::PlayParticle);
}

void ParticleOnCollision::PlayParticle(std::string_view tag) {
    bool matched = false;
    for (const ParticleInfo& entry : Particles) {
        if (entry.Id != tag) continue;
        matched = true;
        Spawn(entry.Particle);
    }
    if (!matched) Spawn(DefaultParticle);
}

void ParticleOnCollision::Spawn(const Engine::TemplateRef<Engine::GameObject>& particle) {
    if (!particle.IsSet()) return;
    Engine::GameObject* instance = Engine::Instantiate(
        particle,
        Engine::InstantiateOptions().Parent(LevelScope::SpawnParentOf(this)).At(transform()->Position()));
    // A delayed destruction rather than a sequence of this component: the particle goes on time even when
    // the hammer that made it is switched off or removed first.
    Engine::Object::Destroy(instance, _timeToDestroy);
}

} // namespace Tallowmere::Game
