#include "game/Game/Hammer/TargetIndicatorController.h"

#include "game/Game/Common/PointerOverUI.h"
#include "game/Game/Flow/GameManager.h"

#include "framework/Core/InputManager.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Tallowmere::Game {

void TargetIndicatorController::Reflect(Engine::TypeBuilder<TargetIndicatorController>& t) {
    t.Field("offset", &TargetIndicatorController::offset);
    t.Field("scaleChangeLooped", &TargetIndicatorController::scaleChangeLooped);
    t.Field("TargetIndicator", &TargetIndicatorController::TargetIndicator);
    t.Field("overrideOffset", &TargetIndicatorController::overrideOffset);
    t.Field("overridePosition", &TargetIndicatorController::overridePosition);
    t.Method("TargetIndicatorOn", &TargetIndicatorController::TargetIndicatorOn);
    t.Method("TargetIndicatorOff", &TargetIndicatorController::TargetIndicatorOff);
}

namespace {

Engine::Vector2 CurrentTouchPos() {
    return Core::InputManager::I ? Core::InputManager::I->CurrentTouchPos : Engine::Vector2(0.0f);
}

} // namespace

Engine::Vector2 TargetIndicatorController::GetOffsetTouchPos() {
    OffsetTouchPos = CurrentTouchPos() + staticOffset;
    return OffsetTouchPos;
}

Engine::Vector2 TargetIndicatorController::OffsetInPixels() const {
    const Engine::Component* anchor =
        TargetIndicator ? static_cast<const Engine::Component*>(TargetIndicator.Get()) : this;
    const auto* canvas = anchor->GetComponentInParent<Engine::Canvas>();
    return offset * (canvas ? canvas->ScaleFactor() : 1.0f);
}

void TargetIndicatorController::Start() {
    staticOffset = OffsetInPixels();
    if (Core::InputManager* input = Core::InputManager::I.Get()) {
        input->OnTouchDown.Add(this, &TargetIndicatorController::TargetIndicatorOn);
        input->OnTouchUp.Add(this, &TargetIndicatorController::TargetIndicatorOff);
        m_subscribed = true;
    }
}

void TargetIndicatorController::OnDestroy() {
    if (m_subscribed) {
        if (Core::InputManager* input = Core::InputManager::I.Get()) {
            input->OnTouchDown.Remove(this, &TargetIndicatorController::TargetIndicatorOn);
            input->OnTouchUp.Remove(this, &TargetIndicatorController::TargetIndicatorOff);
        }
        // Without an indicator the aim point is the finger itself.
        staticOffset = Engine::Vector2(0.0f);
    }
    LevelBehaviour::OnDestroy();
}

void TargetIndicatorController::PlaceIndicator(const Engine::Vector2& screenPoint) {
    if (!TargetIndicator) {
        m_missing.Report(*this, "TargetIndicator", "no marker is shown");
        return;
    }
    TargetIndicator->transform()->SetPosition(Engine::Vector3(screenPoint, 0.0f));
}

void TargetIndicatorController::PlaceOnStartScreen() {
    if (!TargetIndicator) {
        m_missing.Report(*this, "TargetIndicator", "no marker is shown");
        return;
    }
    TargetIndicator->SetAnchoredPosition(overridePosition);
}

void TargetIndicatorController::Update() {
    // The screen may have changed size (a window resized, a phone turned).
    staticOffset = OffsetInPixels();
    if (overrideOffset) {
        PlaceOnStartScreen();
        return;
    }
    OffsetTouchPos = CurrentTouchPos() + staticOffset;
    PlaceIndicator(OffsetTouchPos);
}

void TargetIndicatorController::OnLevelInitialized() {
    LevelBehaviour::OnLevelInitialized();
    overrideOffset = true;
    if (scaleChangeLooped) {
        scaleChangeLooped->SetEnabled(true);
    } else {
        m_missing.Report(*this, "scaleChangeLooped", "the marker does not pulse");
    }
    PlaceOnStartScreen();
}

void TargetIndicatorController::OnLevelStarted() {
    LevelBehaviour::OnLevelStarted();
    if (scaleChangeLooped) scaleChangeLooped->SetEnabled(false);
    overrideOffset = false;
}

void TargetIndicatorController::OnLevelFinished(bool success) {
    LevelBehaviour::OnLevelFinished(success);
    TargetIndicatorOff();
}

void TargetIndicatorController::TargetIndicatorOn() {
    GameManager* game = GameManager::Current();
    if (PointerOverUI::Now() || !game || game->GameState() != GameStates::InRun) return;
    if (TargetIndicator) TargetIndicator->gameObject()->SetActive(true);
}

void TargetIndicatorController::TargetIndicatorOff() {
    if (PointerOverUI::Now()) return;
    if (TargetIndicator) TargetIndicator->gameObject()->SetActive(false);
}

} // namespace Tallowmere::Game
