#include "apps/game/AllTypes.h"

#include "engine/content/TypeRegistry.h"

namespace Tallowmere::Apps {

void RegisterAllTypes(Engine::TypeRegistry& types) {
    // The engine's own types are in every registry from the start; each library adds its list here.
    (void)types;
}

} // namespace Tallowmere::Apps
