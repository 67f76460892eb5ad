#include "framework/CameraSystem/CameraShake.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Tallowmere::CameraSystem {

using Engine::Sequence;
using Engine::WaitFrame;

void CameraShake::Reflect(Engine::TypeBuilder<CameraShake>& t) {
    t.Field("duration", &CameraShake::duration);
    t.Field("magnitude", &CameraShake::magnitude);
    t.Field("rotMagnitude", &CameraShake::rotMagnitude);
    t.Field("cameraTransform", &CameraShake::cameraTransform);
    t.Field("constantShakeMagnitude", &CameraShake::constantShakeMagnitude);
    t.Field("perlinMover", &CameraShake::perlinMover);
    t.Method("Shake", static_cast<void (CameraShake::*)()>(&CameraShake::Shake));
    t.Method("ShakeRotation", static_cast<void (CameraShake::*)()>(&CameraShake::ShakeRotation));
    t.Method("ConstantShake", &CameraShake::ConstantShake);
}

void CameraShake::Shake() {
    Shake(duration, magnitude);
}

void CameraShake::Shake(float durationNew, float magnitudeNew) {
    if (!HasCamera()) return;
    StartSequence(PositionShake(durationNew, magnitudeNew));
}

void CameraShake::ShakeRotation() {
    ShakeRotation(duration, rotMagnitude);
}

void CameraShake::ShakeRotation(float durationNew, float rotMagnitudeNew) {
    if (!HasCamera()) return;
    StartSequence(RotationShake(durationNew, rotMagnitudeNew));
}

void CameraShake::ConstantShake() {
    if (!HasCamera()) return;
    // Raised before the sequence starts, because its loop tests the flag ahead of each step.
    constantShake = true;
    StartSequence(ConstantPositionShake(constantShakeMagnitude));
}

void CameraShake::OnDisable() {
    StopAllSequences();
    if (m_shaken) {
        // Only a channel in use is restored: the saved pose of an idle one may be old or never
        // taken.
        if (m_positionShakes > 0) m_shaken->SetLocalPosition(m_restPosition);
        if (m_rotationShakes > 0) m_shaken->SetLocalRotation(m_restRotation);
    }
    m_positionShakes = 0;
    m_rotationShakes = 0;
    m_shaken = nullptr;
}

Sequence CameraShake::PositionShake(float shakeDuration, float amplitude) {
    BeginPositionShake();
    float elapsed = 0.0f;
    while (elapsed < shakeDuration && m_shaken) {
        OffsetStep(amplitude);
        elapsed += Engine::Time::UnscaledDeltaTime();
        co_await WaitFrame{};
    }
    EndPositionShake();
}

Sequence CameraShake::RotationShake(float shakeDuration, float amplitude) {
    BeginRotationShake();
    float elapsed = 0.0f;
    // Noise inputs reach 100000: kept in double so that the walk through the noise stays smooth.
    double seed = Engine::Random::Range(0.0f, 100000.0f);
    while (elapsed < shakeDuration && m_shaken) {
        float delta = Engine::Time::UnscaledDeltaTime();
        seed += static_cast<double>(delta) * perlinMover;
        // One seed on two separate rows of the noise lets pitch and yaw vary apart. A noise value
        // of 0.75 with amplitude 4 gives 4 * (2 * 0.75 - 1) = 2 degrees.
        float x = Engine::Mathf::PerlinNoise(seed, 100.0);
        float y = Engine::Mathf::PerlinNoise(seed, 200.0);
        // Pitch and yaw only: a shake never rolls the view.
        Engine::Quaternion tilt =
            Engine::Quat::Euler(amplitude * (2.0f * x - 1.0f), amplitude * (2.0f * y - 1.0f), 0.0f);
        m_shaken->SetLocalRotation(m_restRotation * tilt);
        elapsed += delta;
        co_await WaitFrame{};
    }
    EndRotationShake();
}

Sequence CameraShake::ConstantPositionShake(float amplitude) {
    BeginPositionShake();
    while (constantShake && m_shaken) {
        OffsetStep(amplitude);
        co_await WaitFrame{};
    }
    EndPositionShake();
}

bool CameraShake::HasCamera() const {
    if (cameraTransform || m_shaken) return true;
    Engine::Log::Warning("CameraShake on " + Name() + " has no camera transform to shake!", this);
    return false;
}

void CameraShake::BeginShake() {
    // Shakes that overlap move the transform the first one took, around the pose it saved.
    if (!IsShaking() || !m_shaken) m_shaken = cameraTransform;
}

void CameraShake::BeginPositionShake() {
    BeginShake();
    // The count rises after BeginShake, which reads it to tell whether a shake is already running.
    // Saving only on the step from 0 to 1 keeps a second shake from taking an offset pose for the
    // rest pose.
    if (m_positionShakes++ == 0 && m_shaken) m_restPosition = m_shaken->LocalPosition();
}

void CameraShake::EndPositionShake() {
    if (m_positionShakes == 0) return;
    if (--m_positionShakes == 0 && m_shaken) m_shaken->SetLocalPosition(m_restPosition);
    // The transform is let go only when both channels are idle, as a rotation shake may still be
    // using it.
    if (!IsShaking()) m_shaken = nullptr;
}

void CameraShake::BeginRotationShake() {
    BeginShake();
    if (m_rotationShakes++ == 0 && m_shaken) m_restRotation = m_shaken->LocalRotation();
}

void CameraShake::EndRotationShake() {
    if (m_rotationShakes == 0) return;
    if (--m_rotationShakes == 0 && m_shaken) m_shaken->SetLocalRotation(m_restRotation);
    if (!IsShaking()) m_shaken = nullptr;
}

void CameraShake::OffsetStep(float amplitude) {
    // Drawn one after the other so that a seeded run repeats.
    float u = Engine::Random::Range(-1.0f, 1.0f);
    float v = Engine::Random::Range(-1.0f, 1.0f);
    float w = Engine::Random::Range(-1.0f, 1.0f);
    // Offset from the rest pose, not from the last step, so the steps do not add up to a drift.
    m_shaken->SetLocalPosition(m_restPosition + Engine::Vector3(u, v, w) * amplitude);
}

} // namespace Tallowmere::CameraSystem
