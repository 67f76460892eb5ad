#pragma once

#include "game/Game/Common/MissingReferenceLog.h"
#include "game/Game/Onboarding/OnboardingObject.h"

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
class Camera;
class CanvasGroup;
class GameObject;
} // namespace Tallowmere::Engine

namespace Tallowmere::Game {

// A UI element that follows a target in the world: each frame it stands at the main camera's screen
// point of the target's position plus _trackingOffset. Switched on, its canvas group is opaque, takes
// pointer rays and is interactable; switched off, it is invisible and lets touches through. On the UI.
class ObjectTrackerUI : public OnboardingObject {
public:
    Engine::Ref<Engine::GameObject> TargetObject;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    // World units added to the target's position before it is projected.
    Engine::Vector3 _trackingOffset{0.0f};
    // The main camera, taken at creation (and looked for again while there is none).
    Engine::Ref<Engine::Camera> mainCamera;

    void EnableOnboarding() override;
    void DisableOnboarding() override;

    void Awake() override;
    void Update() override;

    static void Reflect(Engine::TypeBuilder<ObjectTrackerUI>& t);

private:
    void SetShown(bool shown);

    MissingReferenceLog m_missing;
};

} // namespace Tallowmere::Game
