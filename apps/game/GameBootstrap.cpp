/*
 * Fills the world from the content library's main scene, or with the demo when that scene's file
 * is absent, and adds the bot on request.
 */
#include "apps/game/GameBootstrap.h"

#include "apps/game/DemoScene.h"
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
    ContentLibrary& content = ContentLibrary::Main();
    if (!content.Files().Exists(kMainScenePath)) {
        Log::Warning(std::string("No ") + kMainScenePath + " in the content folder: running the engine demo");
        BuildDemoScene(world);
        return;
    }
    // The file exists at this point, so an empty result is raised as an error instead of falling
    // back to the demo.
    if (LoadScene(content, kMainScenePath).empty()) {
        throw std::runtime_error(std::string("the main scene ") + kMainScenePath + " could not be loaded");
    }
    // The demo path has already returned, so the bot joins only a loaded main scene.
    if (LaunchOptions::Current().bot) {
        world.AddModule(std::make_unique<Game::BotPlayer>(world));
        Log::Info("The bot plays");
    }
}

} // namespace Tallowmere::Apps
