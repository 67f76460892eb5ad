#include "framework/Core/DebugManager.h"

#include "framework/Core/GameManagerBase.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Application.h"

namespace Tallowmere::Core {

void DebugManager::Reflect(Engine::TypeBuilder<DebugManager>& t) {
    t.Field("Invincible", &DebugManager::Invincible);
    t.Field("_isDebugMode", &DebugManager::_isDebugMode);
    t.Field("_editorModeKey", &DebugManager::_editorModeKey);
    t.Field("_invincibilityKey", &DebugManager::_invincibilityKey);
    t.Field("_restartLevelKey", &DebugManager::_restartLevelKey);
    t.Field("_restartGameKey", &DebugManager::_restartGameKey);
    t.Field("_debugOverlayKey", &DebugManager::_debugOverlayKey);
    t.Field("_exitKey", &DebugManager::_exitKey);
    t.Field("_nextLevelKey", &DebugManager::_nextLevelKey);
    t.Field("_previousLevelKey", &DebugManager::_previousLevelKey);
    t.Field("_debugOverlayObject", &DebugManager::_debugOverlayObject);
}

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
