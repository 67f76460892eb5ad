#pragma once

#include "game/Game/Common/MissingReferenceLog.h"
#include "game/Game/Onboarding/OnboardingObject.h"

#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
class GameObject;
} // namespace Tallowmere::Engine

namespace Tallowmere::Game {

// A prompt that is an object of its own (a text, a panel): switched on, _targetObject is activated;
// switched off, deactivated. The prompt of the hammer-shot onboarding.
class ToggleOnboardingObject : public OnboardingObject {
public:
    Engine::Ref<Engine::GameObject> _targetObject;

    void EnableOnboarding() override;
    void DisableOnboarding() override;

    static void Reflect(Engine::TypeBuilder<ToggleOnboardingObject>& t);

private:
    void SetTargetActive(bool active);

    MissingReferenceLog m_missing;
};

} // namespace Tallowmere::Game
