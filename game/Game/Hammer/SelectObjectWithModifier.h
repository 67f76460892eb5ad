#pragma once

#include "framework/Core/LevelBehaviour.h"
#include "framework/ModifierSystem/ModifiableNumber.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

// Chooses one of several scene objects by an upgradeable index: the index is IndexSelector evaluated with
// the upgrade manager's modifier handler, truncated toward zero; the chosen object is switched on and the
// others off. The hammer thrower chooses its hammer model with it. An index outside the list is pulled to
// its nearest end (with a warning), so an upgrade that goes one stage too far still leaves a hammer.
class SelectObjectWithModifier : public Core::LevelBehaviour {
public:
    std::vector<Engine::Ref<Engine::GameObject>> SelectableObjects;
    ModifierSystem::ModifiableNumber IndexSelector;
    int _currentObjectIndex = 0;

    // The chosen object, or null when there are no alternatives.
    virtual Engine::GameObject* Select();

    static void Reflect(Engine::TypeBuilder<SelectObjectWithModifier>& t);
};

} // namespace Tallowmere::Game
