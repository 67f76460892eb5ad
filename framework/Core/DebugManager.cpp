#include "framework/Core/DebugManager.h"

#include "framework/Core/GameManagerBase.h"

#include "engine/core/Application.h"

namespace Tallowmere::Core {

void DebugManager::Update() {
    using Engine::Input;
    if (Input::GetKeyDown(_exitKey)) Engine::Application::Quit();
    // Control is held while the key goes down: a chord, not two keys struck in the same frame.
    if (Input::GetKey(Engine::Key::LeftControl) && Input::GetKeyDown(_editorModeKey))
        _isDebugMode = !_isDebugMode;
    if (!_isDebugMode) return;

    if (Input::GetKeyDown(_invincibilityKey)) Invincible = !Invincible;
    if (Input::GetKeyDown(_restartLevelKey) || Input::GetMouseButtonDown(2))
        GameManagerBase::I->RestartLevel();
    if (Input::GetKeyDown(_restartGameKey)) GameManagerBase::I->LoadLevel(0);
    if (Input::GetKeyDown(_nextLevelKey)) GameManagerBase::I->NextLevel();
    if (Input::GetKeyDown(_debugOverlayKey) && _debugOverlayObject)
        _debugOverlayObject->SetActive(!_debugOverlayObject->IsActiveSelf());
    if (Input::GetKeyDown(_previousLevelKey)) GameManagerBase::I->PreviousLevel();
}

} // namespace Tallowmere::Core
