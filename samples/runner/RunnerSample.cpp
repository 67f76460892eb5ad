#include "samples/runner/RunnerSample.h"

#include "samples/runner/RunnerBot.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/ui/PresentationAnimatedProperties.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Tallowmere::Samples::Runner {

void BuildRunner(Engine::World& world) {
    using namespace Engine;
    // Animation clips may drive UI alphas and fills.
    RegisterPresentationAnimatedProperties();
    if (LoadScene(ContentLibrary::Main(), kRunnerScenePath).empty())
        throw std::runtime_error(std::string("the runner scene ") + kRunnerScenePath +
                                 " could not be loaded");
    if (LaunchOptions::Current().bot) {
        world.AddModule(std::make_unique<RunnerBot>(world));
        Log::Info("The bot plays");
    }
}

} // namespace Tallowmere::Samples::Runner
