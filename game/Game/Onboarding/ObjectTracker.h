#pragma once

#include "game/Game/Common/MissingReferenceLog.h"
#include "game/Game/Onboarding/OnboardingObject.h"

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
class GameObject;
class MeshRenderer;
} // namespace Tallowmere::Engine

namespace Tallowmere::Game {

// An arrow in the world that follows a target (the flying hammer of the hammer-shot onboarding) at
// _trackingOffset; switched on, its renderer shows, switched off it hides. It keeps following while
// hidden, so it is in place the moment it shows.
class ObjectTracker : public OnboardingObject {
public:
    Engine::Ref<Engine::GameObject> TargetObject;
    // World units from the target's position to the arrow's.
    Engine::Vector3 _trackingOffset{0.0f};
    Engine::Ref<Engine::MeshRenderer> _renderer;

    void EnableOnboarding() override;
    void DisableOnboarding() override;
    void Update() override;

    static void Reflect(Engine::TypeBuilder<ObjectTracker>& t);

private:
    void ShowRenderer(bool show);

    MissingReferenceLog m_missing;
};

} // namespace Tallowmere::Game
