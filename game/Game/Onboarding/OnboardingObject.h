#pragma once

#include "framework/Core/LevelBehaviour.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

// The base of the small pieces the onboarding switches on and off: an arrow that follows something, a
// prompt, a text. Each starts switched off when it is created, switches itself on when the run starts
// (unless _startOnLevelStarted is false: then only the onboarding that owns it does) and off when the
// level is finished. In a level template, beside the onboarding that drives it.
class OnboardingObject : public Core::LevelBehaviour {
public:
    // Switch on at level started.
    bool _startOnLevelStarted = true;

    virtual void EnableOnboarding() = 0;
    virtual void DisableOnboarding() = 0;

    void Awake() override;
    void OnLevelStarted() override;
    void OnLevelFinished(bool success) override;

    static void Reflect(Engine::TypeBuilder<OnboardingObject>& t);

protected:
    OnboardingObject() = default;
};

} // namespace Tallowmere::Game
