#pragma once

#include "framework/Core/Juice/Juice.h"
#include "framework/Core/LevelBehaviour.h"
#include "framework/ModifierSystem/Modifier.h"
#include "framework/ModifierSystem/ModifierHandler.h"

#include "engine/core/Object.h"

#include <string>
#include <utility>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::ModifierSystem {

// Plays a juice whenever a modifier enters a container of the handler it listens to (an upgrade bought
// on the start screen, say): once per container the modifier enters. It lives only until the next level
// starts, when it removes itself (the component, not its object). Its juice stops with it.
class JuiceOnModifier final : public Core::LevelBehaviour {
public:
    Core::Juice _juice;

    // The handler listened to, set in the authored scene; read when the component starts.
    const Engine::Ref<ModifierSystem::ModifierHandler>& ModifierHandler() const { return m_modifierHandler; }
    void SetModifierHandler(Engine::Ref<ModifierSystem::ModifierHandler> handler) {
        m_modifierHandler = std::move(handler);
    }

    // The listener: plays the juice; the arguments are not used.
    void Run(const std::string& type, const std::string& tag, const Modifier& modifier);
    // Plays the juice (for authored events).
    void Run();
    // Destroys this component (not its scene object).
    void DestroyThis();

    void Start() override;
    void OnDestroy() override;
    void OnLevelStarted() override;

    static void Reflect(Engine::TypeBuilder<JuiceOnModifier>& t);

private:
    Engine::Ref<ModifierSystem::ModifierHandler> m_modifierHandler;
    // The handler the listener was added to, so that it is removed from the same one.
    Engine::Ref<ModifierSystem::ModifierHandler> m_listenedTo;
};

} // namespace Tallowmere::ModifierSystem
