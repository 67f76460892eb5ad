#include "game/Game/Hammer/SelectObjectWithModifier.h"

#include "game/Game/Economy/UpgradeManager.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"

#include <cmath>

namespace Tallowmere::Game {

void SelectObjectWithModifier::Reflect(Engine::TypeBuilder<SelectObjectWithModifier>& t) {
    t.Field("SelectableObjects", &SelectObjectWithModifier::SelectableObjects);
    t.Field("IndexSelector", &SelectObjectWithModifier::IndexSelector);
    t.Field("_currentObjectIndex", &SelectObjectWithModifier::_currentObjectIndex);
    t.Method("Select", &SelectObjectWithModifier::Select);
}

Engine::GameObject* SelectObjectWithModifier::Select() {
    Engine::Ref<ModifierSystem::ModifierHandler> handler;
    if (UpgradeManager::I) handler = UpgradeManager::I->ModifierHandler;
    const float value = IndexSelector.Get(handler);
    const int count = static_cast<int>(SelectableObjects.size());
    int index = std::isfinite(value) ? static_cast<int>(std::trunc(value)) : 0;
    if (count == 0) {
        Engine::Log::Warning("There is nothing to select from.", this);
        return nullptr;
    }
    if (index < 0 || index >= count) {
        const int pulled = index < 0 ? 0 : count - 1;
        Engine::Log::Warning(Engine::Text::Format("The selected index {0} is outside the {1} objects; {2} is "
                                                  "selected instead.",
                                                  index, count, pulled),
                             this);
        index = pulled;
    }
    _currentObjectIndex = index;
    for (const auto& object : SelectableObjects)
        if (object) object->SetActive(false);
    Engine::GameObject* chosen = SelectableObjects[static_cast<size_t>(index)].Get();
    if (chosen) chosen->SetActive(true);
    return chosen;
}

} // namespace Tallowmere::Game
