#include "apps/game/GameBootstrap.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/ui/PresentationAnimatedProperties.h"
#include "framework/Core/LevelManager.h"
#include "game/Bot/BotPlayer.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace Tallowmere::Apps {

void BuildGame(Engine::World& world) {
    using namespace Engine;
    // Animation clips may drive UI alphas and fills and renderer colours.
    RegisterPresentationAnimatedProperties();
    if (LoadScene(ContentLibrary::Main(), kMainScenePath).empty()) {
        throw std::runtime_error(std::string("the main scene ") + kMainScenePath + " could not be loaded");
    }
    // The saved level wraps into the cycle; a level asked for by number must be one of them.
    const std::optional<int> level = LaunchOptions::Current().level;
    const int levels = Core::LevelManager::I ? Core::LevelManager::I->TotalLevelCount() : 0;
    if (level && levels > 0 && *level >= levels) {
        throw LaunchOptionError("level " + std::to_string(*level) + " is out of range: the game has " +
                                std::to_string(levels) + " levels (--level 0 to " +
                                std::to_string(levels - 1) + ")");
    }
    if (LaunchOptions::Current().bot) {
        world.AddModule(std::make_unique<Game::BotPlayer>(world));
        Log::Info("The bot plays");
    }
}

} // namespace Tallowmere::Apps
