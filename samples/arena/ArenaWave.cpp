#include "samples/arena/ArenaWave.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Samples {

void ArenaSpawn::Reflect(Engine::TypeBuilder<ArenaSpawn>& t) {
    t.Field("enemy", &ArenaSpawn::enemy);
    t.Field("position", &ArenaSpawn::position);
}

void ArenaWave::Reflect(Engine::TypeBuilder<ArenaWave>& t) {
    t.Field("name", &ArenaWave::name);
    t.Field("spawns", &ArenaWave::spawns);
}

} // namespace Tallowmere::Samples
