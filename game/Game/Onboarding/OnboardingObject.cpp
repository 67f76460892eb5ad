#include "game/Game/Onboarding/OnboardingObject.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Game {

void OnboardingObject::Reflect(Engine::TypeBuilder<OnboardingObject>& t) {
    t.Abstract();
    t.Field("_startOnLevelStarted", &OnboardingObject::_startOnLevelStarted);
    t.Method("EnableOnboarding", &OnboardingObject::EnableOnboarding);
    t.Method("DisableOnboarding", &OnboardingObject::DisableOnboarding);
}

void OnboardingObject::Awake() {
    LevelBehaviour::Awake();
    DisableOnboarding();
}

void OnboardingObject::OnLevelStarted() {
    if (_startOnLevelStarted) EnableOnboarding();
    LevelBehaviour::OnLevelStarted();
}

void OnboardingObject::OnLevelFinished(bool success) {
    DisableOnboarding();
    LevelBehaviour::OnLevelFinished(success);
}

} // namespace Tallowmere::Game
