#include "game/Game/Hammer/ParticleInfo.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Game {

void ParticleInfo::Reflect(Engine::TypeBuilder<ParticleInfo>& t) {
    t.Field("Id", &ParticleInfo::Id);
    t.Field("Particle", &ParticleInfo::Particle);
}

} // namespace Tallowmere::Game
