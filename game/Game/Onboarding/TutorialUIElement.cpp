#include "game/Game/Onboarding/TutorialUIElement.h"

#include "framework/Core/LevelManager.h"

#include "engine/content/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"

namespace Tallowmere::Game {

void TutorialUIElement::Reflect(Engine::TypeBuilder<TutorialUIElement>& t) {
    t.Field("_canvasGroup", &TutorialUIElement::_canvasGroup);
    t.Field("_playOnLevel", &TutorialUIElement::_playOnLevel);
}

void TutorialUIElement::Awake() {
    LevelBehaviour::Awake();
    SetAlpha(0.0f);
}

void TutorialUIElement::OnLevelInitialized() {
    LevelBehaviour::OnLevelInitialized();
    Core::LevelManager* levels = Core::LevelManager::I.Get();
    if (!levels) m_missing.Report(*this, "level manager", "it is never shown");
    const bool itsLevel = levels && levels->CurrentLevelIndex() + 1 == _playOnLevel;
    // Hidden on every other level, also after a level that was left without being finished (skipped or
    // restarted), which never hid it.
    SetAlpha(itsLevel ? 1.0f : 0.0f);
}

void TutorialUIElement::OnLevelFinished(bool success) {
    LevelBehaviour::OnLevelFinished(success);
    SetAlpha(0.0f);
}

void TutorialUIElement::SetAlpha(float alpha) {
    if (!_canvasGroup) {
        m_missing.Report(*this, "_canvasGroup", "it is neither shown nor hidden");
        return;
    }
    _canvasGroup->SetAlpha(alpha);
}

} // namespace Tallowmere::Game
