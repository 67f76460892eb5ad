#include "framework/Core/LevelBehaviour.h"

#include "engine/content/TypeBuilder.h"

#include <algorithm>

namespace Tallowmere::Core {

void LevelBehaviour::Reflect(Engine::TypeBuilder<LevelBehaviour>& t) {
    t.Abstract();
}

LevelBehaviour::PassScope::PassScope() {
    ++s_passDepth;
}

LevelBehaviour::PassScope::~PassScope() {
    // Only the outermost pass compacts the list. With a nested event the depth goes from 2 to 1
    // and the cleared entries stay, because the outer walk still relies on its index. As a
    // destructor, this also runs when a handler throws.
    if (--s_passDepth == 0 && s_hasClearedEntries) {
        std::erase(_levelObjects, nullptr);
        s_hasClearedEntries = false;
    }
}

template <class Call>
void LevelBehaviour::Raise(Call&& call) {
    PassScope scope;
    // An index stays usable when a handler's registration makes the vector reallocate; an iterator
    // would not.
    for (size_t i = 0; i < _levelObjects.size(); ++i) {
        if (LevelBehaviour* behaviour = _levelObjects[i]) call(*behaviour);
    }
}

void LevelBehaviour::TriggerLevelInitialized() {
    LevelInitializing.Raise();
    Raise([](LevelBehaviour& b) { b.OnLevelInitialized(); });
}

void LevelBehaviour::TriggerLevelStarted() {
    Raise([](LevelBehaviour& b) { b.OnLevelStarted(); });
}

void LevelBehaviour::TriggerBeforeLevelFinished() {
    Raise([](LevelBehaviour& b) { b.OnBeforeLevelFinished(); });
}

void LevelBehaviour::TriggerLevelFinished(bool success) {
    Raise([success](LevelBehaviour& b) { b.OnLevelFinished(success); });
}

void LevelBehaviour::TriggerLevelClosed() {
    Raise([](LevelBehaviour& b) { b.OnLevelClosed(); });
}

void LevelBehaviour::Awake() {
    Register();
}

void LevelBehaviour::OnDestroy() {
    Unregister();
}

void LevelBehaviour::Register() {
    _levelObjects.push_back(this);
}

void LevelBehaviour::Unregister() {
    auto it = std::find(_levelObjects.begin(), _levelObjects.end(), this);
    if (it == _levelObjects.end()) return;
    if (s_passDepth > 0) {
        *it = nullptr;
        s_hasClearedEntries = true;
    } else {
        _levelObjects.erase(it);
    }
}

} // namespace Tallowmere::Core
