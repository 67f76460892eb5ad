#include "apps/game/AllTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/platform/PlatformTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UITypes.h"
#include "game/GameTypes.h"

namespace Tallowmere::Apps {

void RegisterAllTypes(Engine::TypeRegistry& types) {
    // The engine's own types are in every registry from the start; each library adds its list here,
    // lower layers first (a type's base and the records it embeds are registered before it).
    Engine::RegisterPhysicsTypes(types);
    Engine::RegisterAnimationTypes(types);
    Engine::RegisterRenderTypes(types);
    Engine::RegisterUITypes(types);
    Engine::RegisterPlatformTypes(types);
    Game::RegisterGameTypes(types); // the framework's types come with the game's
}

} // namespace Tallowmere::Apps
