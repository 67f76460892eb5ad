#include "apps/game/AllTypes.h"

#include "engine/animation/AnimationRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/platform/PlatformRegistration.h"
#include "engine/render/RenderRegistration.h"
#include "engine/ui/UIRegistration.h"
#include "framework/FrameworkRegistration.h"
#include "game/Game/Audio/GameSounds.h"
#include "game/GameRegistration.h"
#include "samples/arena/ArenaRegistration.h"
#include "samples/runner/RunnerRegistration.h"
#include "samples/screens/ScreensRegistration.h"

namespace Tallowmere::Apps {

void RegisterAllTypes(Engine::TypeRegistry& types) {
    // The engine's own types are in every registry from the start; each library adds its list here,
    // lower layers first (a type's base and the records it embeds are registered before it).
    Engine::RegisterPhysicsTypes(types);
    Engine::RegisterAnimationTypes(types);
    Engine::RegisterRenderTypes(types);
    Engine::RegisterUITypes(types);
    Engine::RegisterPlatformTypes(types);
    RegisterFrameworkTypes(types);
    Game::RegisterGameTypes(types);
    Samples::RegisterScreensTypes(types);
    Samples::RegisterArenaTypes(types);
    Samples::Runner::RegisterRunnerTypes(types);
    // Content names the game's sounds too (an audio source's clip, a PlayOneShot argument).
    Game::GameSounds::Register();
}

} // namespace Tallowmere::Apps
