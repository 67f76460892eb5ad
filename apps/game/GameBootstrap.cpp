#include "apps/game/GameBootstrap.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/ui/PresentationAnimatedProperties.h"
#include "game/Bot/BotPlayer.h"

#include <memory>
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
    if (options.bot) {
        const Game::BotSkill skill = Game::BotPlayer::SkillNamed(options.botSkill).value_or(Game::BotSkill::Perfect);
        world.AddModule(std::make_unique<Game::BotPlayer>(world, skill, options.seed.value_or(0)));
        Log::Info(skill == Game::BotSkill::Human ? "The bot plays, with a person's skill" : "The bot plays");
    }
}

} // namespace Tallowmere::Apps
