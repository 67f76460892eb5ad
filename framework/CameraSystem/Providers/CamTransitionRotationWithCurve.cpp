#include "framework/CameraSystem/Providers/CamTransitionRotationWithCurve.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/QuaternionMath.h"

namespace Tallowmere::CameraSystem {

void CamTransitionRotationWithCurve::Reflect(Engine::TypeBuilder<CamTransitionRotationWithCurve>& t) {
    t.Field("Duration", &CamTransitionRotationWithCurve::Duration);
    t.Field("TransitionCurve", &CamTransitionRotationWithCurve::TransitionCurve);
}

Engine::Quaternion CamTransitionRotationWithCurve::GetRotation(const Engine::Quaternion& from,
                                                               const Engine::Quaternion& to, float time) {
    m_isFinished = time >= Duration;
    if (m_isFinished) return to;
    // With a Duration of 2, time 0.5 reads the curve at 0.25.
    return Engine::Quat::LerpUnclamped(from, to, TransitionCurve.Evaluate(time / Duration));
}

} // namespace Tallowmere::CameraSystem
