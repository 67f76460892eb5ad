#include "apps/game/AllTypes.h"

#include "engine/content/TypeRegistry.h"
#include "game/GameTypes.h"

namespace Tallowmere::Apps {

void RegisterAllTypes(Engine::TypeRegistry& types) {
    // The engine's own types are in every registry from the start; each library adds its list here.
    Game::RegisterGameTypes(types); // the framework's types come with the game's
}

} // namespace Tallowmere::Apps
