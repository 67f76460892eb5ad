#include "game/Game/Onboarding/ObjectTrackerUI.h"

#include "framework/Core/Helpers/HelperFunctions.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"

namespace Tallowmere::Game {

void ObjectTrackerUI::Reflect(Engine::TypeBuilder<ObjectTrackerUI>& t) {
    t.Field("TargetObject", &ObjectTrackerUI::TargetObject);
    t.Field("_canvasGroup", &ObjectTrackerUI::_canvasGroup);
    t.Field("_trackingOffset", &ObjectTrackerUI::_trackingOffset);
}

void ObjectTrackerUI::Awake() {
    mainCamera = Core::HelperFunctions::Camera();
    OnboardingObject::Awake();
}

void ObjectTrackerUI::EnableOnboarding() {
    SetShown(true);
}

void ObjectTrackerUI::DisableOnboarding() {
    SetShown(false);
}

void ObjectTrackerUI::SetShown(bool shown) {
    if (!_canvasGroup) {
        m_missing.Report(*this, "_canvasGroup", "it is neither shown nor hidden");
        return;
    }
    _canvasGroup->SetAlpha(shown ? 1.0f : 0.0f);
    _canvasGroup->interactable = shown;
    _canvasGroup->blocksRaycasts = shown;
}

void ObjectTrackerUI::Update() {
    if (!TargetObject) return;
    if (!mainCamera) mainCamera = Core::HelperFunctions::Camera();
    if (!mainCamera) {
        m_missing.Report(*this, "main camera", "it does not follow its target");
        return;
    }
    const Engine::Vector3 screen =
        mainCamera->WorldToScreenPoint(TargetObject->transform()->Position() + _trackingOffset);
    // A UI element's position is its pivot in screen pixels.
    transform()->SetPosition(Engine::Vector3(screen.x, screen.y, 0.0f));
}

} // namespace Tallowmere::Game
