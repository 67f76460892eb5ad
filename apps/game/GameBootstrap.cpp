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
    const LaunchOptions& options = LaunchOptions::Current();
    // The saved level wraps into the cycle; a level asked for by number must be one of them.
    const int levels = Core::LevelManager::I ? Core::LevelManager::I->TotalLevelCount() : 0;
    if (options.level && levels > 0 && *options.level >= levels) {
        throw LaunchOptionError("level " + std::to_string(*options.level) +
                                " is out of range: the game has " + std::to_string(levels) +
                                " levels (--level 0 to " + std::to_string(levels - 1) + ")");
    }
    if (options.bot) {
        const Game::BotSkill skill =
            Game::BotPlayer::SkillNamed(options.botSkill).value_or(Game::BotSkill::Perfect);
        world.AddModule(std::make_unique<Game::BotPlayer>(world, skill, options.seed.value_or(0)));
        Log::Info(skill == Game::BotSkill::Human ? "The bot plays, with a person's skill" : "The bot plays");
    }
}

} // namespace Tallowmere::Apps
