#include "game/Game/Onboarding/OnboardingObject.h"

namespace Tallowmere::Game {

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
