#include "samples/screens/ScreensSample.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/ui/PresentationAnimatedProperties.h"

#include <stdexcept>
#include <string>

namespace Tallowmere::Samples {

void BuildScreens(Engine::World& world) {
    (void)world;
    // The elements' animations drive UI colours, alphas and fills.
    Engine::RegisterPresentationAnimatedProperties();
    if (Engine::LoadScene(Engine::ContentLibrary::Main(), kScreensScenePath).empty())
        throw std::runtime_error(std::string("the screens scene ") + kScreensScenePath +
                                 " could not be loaded");
}

} // namespace Tallowmere::Samples
