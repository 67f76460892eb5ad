#pragma once

#include "framework/CameraSystem/MotionMethod.h"
#include "framework/CameraSystem/MotionRestriction.h"
#include "framework/CameraSystem/MotionTransition.h"
#include "framework/CameraSystem/UpdateMethod.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Engine {
class Transform;
}

namespace Tallowmere::CameraSystem {

// Moves one transform (normally the camera rig) to the pose the active motion method computes, clamped by
// the active restriction, and blends between methods through transitions. Methods, restrictions and
// transitions are components on this object or its children; the scene owns them, the lists here only
// name them. Build the rig inactive and activate it once its parts are in place: the lists are
// collected, and each method finds its providers, when the controller is created.
class MotionController : public Engine::Component {
public:
    // A subscriber gets the desired position and may change it in place. Nothing in the camera system
    // raises it; it is there for code that wants to hook the aim.
    using CameraPositionHandler = Engine::Event<Engine::Vector3&>;

    // The transform that is moved; this object's own transform when unset at creation.
    Engine::Ref<Engine::Transform> TargetTransform;
    UpdateMethod updateMethod = UpdateMethod::LatePerFrame;
    bool updatePosition = true;
    bool updateRotation = true;
    // Filled at creation, in hierarchy order, from this object and its descendants when left empty.
    std::vector<Engine::Ref<MotionMethod>> methods;
    std::vector<Engine::Ref<MotionRestriction>> restrictions;
    std::vector<Engine::Ref<MotionTransition>> transitions;
    // While true nothing is written (a timeline has taken the camera over); never cleared here.
    bool isCameraMovementOverriden = false;
    // While false nothing is written.
    bool canMove = true;
    CameraPositionHandler OnGetTargetPosition;

    MotionMethod* ActiveMethod() const { return m_activeMethod.Get(); }
    // The restriction chosen at creation (the first one), kept for the controller's life.
    MotionRestriction* ActiveRestriction() const { return m_activeRestriction.Get(); }
    MotionTransition* ActiveTransition() const { return m_activeTransition.Get(); }
    bool IsInTransition() const { return m_isInTransition; }

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    // One update as a phase runs it: position, rotation, then the transition clock.
    void UpdateMotion(float deltaTime);

    // Puts the target at the active method's clamped desired position (or rotation) at once, without
    // follower or transition; a running transition goes on.
    void GoToDesiredPositionImmediately();
    void GoToDesiredRotationImmediately();
    // Blends to the named method with the named transition. Throws std::invalid_argument when either
    // name is unknown, changing nothing.
    void StartTransition(const std::string& targetMotionIdentifier, const std::string& transitionIdentifier);
    // Switches to the named method at once and ends a running transition. Throws std::invalid_argument
    // when the name is unknown.
    void TransitionInstantly(const std::string& targetMotionIdentifier);
    // Makes methods[index] active, the index clamped to the list; a running transition goes on.
    void SwitchMethod(int index);
    // Makes the first method with the identifier active; quiet when there is none.
    void SwitchMethod(const std::string& identifier);
    void NextMethod();
    void PreviousMethod();

    static void Reflect(Engine::TypeBuilder<MotionController>& t);

private:
    MotionMethod* FindMethod(const std::string& identifier) const;
    MotionTransition* FindTransition(const std::string& identifier) const;
    MotionMethod* RequireMethod(const std::string& identifier) const;
    // The warning for a controller with nothing to follow, once until it has a method again.
    void WarnNoMethod();

    Engine::Ref<MotionMethod> m_activeMethod;
    Engine::Ref<MotionRestriction> m_activeRestriction;
    Engine::Ref<MotionTransition> m_activeTransition;
    bool m_isInTransition = false;
    bool m_warnedNoMethod = false;
};

} // namespace Tallowmere::CameraSystem
