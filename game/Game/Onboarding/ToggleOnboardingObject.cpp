#include "game/Game/Onboarding/ToggleOnboardingObject.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"

namespace Tallowmere::Game {

void ToggleOnboardingObject::Reflect(Engine::TypeBuilder<ToggleOnboardingObject>& t) {
    t.Field("_targetObject", &ToggleOnboardingObject::_targetObject);
}

void ToggleOnboardingObject::EnableOnboarding() {
    SetTargetActive(true);
}

void ToggleOnboardingObject::DisableOnboarding() {
    SetTargetActive(false);
}

void ToggleOnboardingObject::SetTargetActive(bool active) {
    if (!_targetObject) {
        m_missing.Report(*this, "_targetObject", "the prompt is never shown");
        return;
    }
    _targetObject->SetActive(active);
}

} // namespace Tallowmere::Game
