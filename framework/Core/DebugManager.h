#pragma once

#include "framework/Core/Singleton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// Developer keys: quit, switch the debug keys on and off, invincibility, restart the level or the game,
// next and previous level, and a debug overlay. While Invincible is on the game manager ignores every
// win and loss. Lives in the main scene, reached through DebugManager::I.
class DebugManager final : public Singleton<DebugManager> {
public:
    // While true a level can be neither won nor lost.
    bool Invincible = false;
    // Enables every key below except the exit key and the editor-mode toggle.
    bool _isDebugMode = true;
    // With Left Control held: toggles _isDebugMode.
    Engine::Key _editorModeKey = Engine::Key::F1;
    Engine::Key _invincibilityKey = Engine::Key::F2;
    // Restarts the level (so does the middle mouse button).
    Engine::Key _restartLevelKey = Engine::Key::F4;
    // Loads the level at index 0.
    Engine::Key _restartGameKey = Engine::Key::F5;
    // Toggles _debugOverlayObject.
    Engine::Key _debugOverlayKey = Engine::Key::F6;
    // Quits the application.
    Engine::Key _exitKey = Engine::Key::F12;
    Engine::Key _nextLevelKey = Engine::Key::KeypadPlus;
    Engine::Key _previousLevelKey = Engine::Key::KeypadMinus;
    // An on-screen debug overlay.
    Engine::Ref<Engine::GameObject> _debugOverlayObject;

    void Update() override;

    static void Reflect(Engine::TypeBuilder<DebugManager>& t);
};

} // namespace Tallowmere::Core
