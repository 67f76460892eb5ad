#include "framework/Core/ApplicationManager.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Application.h"

namespace Tallowmere::Core {

void ApplicationManager::Reflect(Engine::TypeBuilder<ApplicationManager>& t) {
    t.Field("_targetFrameRate", &ApplicationManager::_targetFrameRate);
}

void ApplicationManager::Awake() {
    Engine::Application::SetVSyncCount(0);
    Engine::Application::SetTargetFrameRate(_targetFrameRate);
}

} // namespace Tallowmere::Core
