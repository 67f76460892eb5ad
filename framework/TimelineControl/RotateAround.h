#pragma once

#include "framework/TimelineControl/ProgressiveTimedAction.h"

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"

namespace Tallowmere::Engine {
class Transform;
template <class T>
class TypeBuilder;
} // namespace Tallowmere::Engine

namespace Tallowmere::CameraSystem {
class CamController;
class IPositionProvider;
} // namespace Tallowmere::CameraSystem

namespace Tallowmere::TimelineControl {

// Flies the main camera once round its target over Duration seconds, looking at the target all the way:
// the target is the position provider's on the camera controller's object (where the rig aims). The orbit
// keeps the camera's height above the target and its distance from it on the ground plane, starting from
// where the camera is (or from `offset`, when one is given) and turning the full circle. An orbit with no
// distance to turn about leaves the camera where it is.
class RotateAround final : public ProgressiveTimedAction {
public:
    static constexpr float _fullCircle = 360.0f;

    // The camera's offset from the target for the orbit; when zero, the camera's offset from the target
    // as the orbit starts.
    Engine::Vector3 offset{0.0f};

    // Finds the camera controller and the position provider; Execute looks again while either is missing.
    void Start() override;
    // Starts the orbit (it ends itself after Duration).
    void Execute() override;
    bool IsRunning() const override { return m_orbit.IsRunning(); }
    void StopAction() override { StopSequence(m_orbit); }

    static void Reflect(Engine::TypeBuilder<RotateAround>& t);

private:
    void FindRig();
    Engine::Sequence Orbit(Engine::Transform* camera);

    Engine::Ref<CameraSystem::IPositionProvider> _positionProvider;
    Engine::Ref<CameraSystem::CamController> _camController;
    Engine::SequenceHandle m_orbit;
};

} // namespace Tallowmere::TimelineControl
