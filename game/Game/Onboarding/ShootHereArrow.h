#pragma once

#include "game/Game/Common/MissingReferenceLog.h"
#include "game/Game/Onboarding/OnboardingObject.h"

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
class Camera;
class GameObject;
} // namespace Tallowmere::Engine

namespace Tallowmere::Game {

// A "shoot here" arrow over a target: it shows while the finger is down on the _shootCount-th touch of
// the run (or from level started until the first release, when _startOnLevelStarted), and hides at every
// release and when the level is finished; it shows at most once per level. A world arrow stands at the
// target; a UI arrow at the main camera's screen point of the target plus _offset.
//
// The arrow shows and hides by activating its own object, so it listens to the touches from its creation
// on: an object it hid at creation never gets to its first frame, and a subscription made there would
// never be made (nor a show at the counted touch ever happen).
class ShootHereArrow : public OnboardingObject {
public:
    Engine::Ref<Engine::GameObject> _targetObject;
    // World units added to the target's position before it is projected (UI arrow only).
    Engine::Vector3 _offset{0.0f};
    // Touches of the run left until the arrow shows; it shows on the touch that finds it at 1.
    int _shootCount = 1;
    // Stands in the world at the target, rather than on the UI over it.
    bool _isWorldObject = false;
    // Has been shown in this level.
    bool _activated = false;

    // Shows (at most once per level instance) or hides the arrow by activating its own object.
    void ToggleArrow(bool toggle);

    void EnableOnboarding() override;
    void DisableOnboarding() override;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    static void Reflect(Engine::TypeBuilder<ShootHereArrow>& t);

private:
    void TouchDown();
    void TouchUp();
    void Follow();

    Engine::Ref<Engine::Camera> m_camera;
    bool m_subscribed = false;
    MissingReferenceLog m_missing;
};

} // namespace Tallowmere::Game
