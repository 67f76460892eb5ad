#include "samples/arena/ArenaRegistration.h"

#include "samples/arena/ArenaFade.h"
#include "samples/arena/ArenaFight.h"
#include "samples/arena/ArenaGame.h"
#include "samples/arena/ArenaPickup.h"
#include "samples/arena/ArenaWave.h"
#include "samples/arena/WorldHealthBar.h"

#include "engine/content/TypeRegistry.h"

namespace Tallowmere::Samples {

void RegisterArenaTypes(Engine::TypeRegistry& types) {
    types.Register<ArenaSpawn>();
    types.Register<ArenaWave>();
    types.Register<ArenaFight>();
    types.Register<ArenaGame, Engine::Component>();
    types.Register<WorldHealthBar, Engine::Component>();
    types.Register<ArenaPickup, Engine::Component>();
    types.Register<ArenaFade, Engine::Component>();
}

} // namespace Tallowmere::Samples
