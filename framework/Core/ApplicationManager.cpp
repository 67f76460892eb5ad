/*
 * With vertical sync off, _targetFrameRate sets the pace rather than the display's refresh.
 */
#include "framework/Core/ApplicationManager.h"

#include "engine/core/Application.h"

namespace Tallowmere::Core {

void ApplicationManager::Awake() {
    Engine::Application::SetVSyncCount(0);
    Engine::Application::SetTargetFrameRate(_targetFrameRate);
}

} // namespace Tallowmere::Core
