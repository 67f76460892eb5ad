#include "samples/arena/ArenaSample.h"

#include "samples/arena/ArenaBot.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/ui/PresentationAnimatedProperties.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Tallowmere::Samples {

void BuildArena(Engine::World& world) {
    Engine::RegisterPresentationAnimatedProperties();
    if (Engine::LoadScene(Engine::ContentLibrary::Main(), kArenaScenePath).empty())
        throw std::runtime_error(std::string("the arena scene ") + kArenaScenePath + " could not be loaded");
    if (Engine::LaunchOptions::Current().bot) {
        world.AddModule(std::make_unique<ArenaBot>(world));
        Engine::Log::Info("The bot plays");
    }
}

} // namespace Tallowmere::Samples
