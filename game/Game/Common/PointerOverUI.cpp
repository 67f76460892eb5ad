#include "game/Game/Common/PointerOverUI.h"

#include "framework/Core/Helpers/HelperFunctions.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/RaycastResult.h"

#include <vector>

namespace Tallowmere::Game {

bool PointerOverUI::Now() {
    return Core::HelperFunctions::IsPointerOverUIElementMultiPlatform(Engine::EventSystem::Current());
}

bool PointerOverUI::At(const Engine::Vector2& screenPoint) {
    const Engine::EventSystem* events = Engine::EventSystem::Current();
    if (!events) return false;
    std::vector<Engine::RaycastResult> hits;
    events->RaycastAll(screenPoint, hits);
    return !hits.empty();
}

} // namespace Tallowmere::Game
