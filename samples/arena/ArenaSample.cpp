#include "samples/arena/ArenaSample.h"

#include "samples/arena/ArenaBot.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/ui/PresentationAnimatedProperties.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Tallowmere::Samples {

void SetArenaCollisionLayers() {
    using Engine::Physics;
    Physics::IgnoreLayerCollision(kArenaPlayerLayer, kArenaPlayerShotLayer);
    Physics::IgnoreLayerCollision(kArenaEnemyLayer, kArenaEnemyShotLayer);
    Physics::IgnoreLayerCollision(kArenaPlayerShotLayer, kArenaEnemyShotLayer);
    Physics::IgnoreLayerCollision(kArenaPlayerShotLayer, kArenaPlayerShotLayer);
    Physics::IgnoreLayerCollision(kArenaEnemyShotLayer, kArenaEnemyShotLayer);
}

void BuildArena(Engine::World& world) {
    Engine::RegisterPresentationAnimatedProperties();
    SetArenaCollisionLayers();
    if (Engine::LoadScene(Engine::ContentLibrary::Main(), kArenaScenePath).empty())
        throw std::runtime_error(std::string("the arena scene ") + kArenaScenePath + " could not be loaded");
    if (Engine::LaunchOptions::Current().bot) {
        world.AddModule(std::make_unique<ArenaBot>(world));
        Engine::Log::Info("The bot plays");
    }
}

} // namespace Tallowmere::Samples
