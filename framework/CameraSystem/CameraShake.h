#pragma once

#include "framework/Core/Singleton.h"

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Engine {
class Transform;
}

namespace Tallowmere::CameraSystem {

// Jolts the camera for a moment: random position offsets for a time, a smooth noise tilt for a time, or
// position offsets until told to stop. Shakes move the camera transform in its local space around the
// rest pose it had when the first shake began; overlapping shakes share that pose, and it comes back
// when the last shake of a channel (position, rotation) ends or this component is disabled. Timed shakes
// run on real time, so they go on while the game is slowed or paused. One per main scene.
class CameraShake final : public Core::Singleton<CameraShake> {
public:
    // Duration in seconds of Shake() and ShakeRotation().
    float duration = 0.0f;
    // Position amplitude of Shake(), in world units per axis.
    float magnitude = 0.0f;
    // Rotation amplitude of ShakeRotation(), in degrees.
    float rotMagnitude = 0.0f;
    // The transform that is shaken: the camera, normally a child of the moving rig.
    Engine::Ref<Engine::Transform> cameraTransform;
    // Position amplitude of ConstantShake().
    float constantShakeMagnitude = 0.0f;
    // How fast the rotation shake moves through the noise, in noise units per second.
    float perlinMover = 0.0f;
    // Keeps constant shakes running, on every shake component; StopConstantShake clears it.
    static inline bool constantShake = false;

    void Shake();
    void Shake(float durationNew, float magnitudeNew);
    void ShakeRotation();
    void ShakeRotation(float durationNew, float rotMagnitudeNew);
    // Shakes the position with constantShakeMagnitude until StopConstantShake().
    void ConstantShake();
    // Every running constant shake ends on its next step.
    static void StopConstantShake() { constantShake = false; }

    // Whether a shake is moving the camera now.
    bool IsShaking() const { return m_positionShakes > 0 || m_rotationShakes > 0; }

    // Ends every shake and puts the camera back at rest.
    void OnDisable() override;

    static void Reflect(Engine::TypeBuilder<CameraShake>& t);

private:
    Engine::Sequence PositionShake(float shakeDuration, float amplitude);
    Engine::Sequence RotationShake(float shakeDuration, float amplitude);
    Engine::Sequence ConstantPositionShake(float amplitude);

    // Whether there is a camera to shake; warns when there is none.
    bool HasCamera() const;
    void BeginPositionShake();
    void EndPositionShake();
    void BeginRotationShake();
    void EndRotationShake();
    void BeginShake();
    void OffsetStep(float amplitude);

    // The transform the running shakes move, and its rest pose in local space.
    Engine::Ref<Engine::Transform> m_shaken;
    Engine::Vector3 m_restPosition{0.0f};
    Engine::Quaternion m_restRotation{1.0f, 0.0f, 0.0f, 0.0f};
    int m_positionShakes = 0;
    int m_rotationShakes = 0;
};

} // namespace Tallowmere::CameraSystem
