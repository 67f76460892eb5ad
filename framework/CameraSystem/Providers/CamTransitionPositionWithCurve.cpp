#include "framework/CameraSystem/Providers/CamTransitionPositionWithCurve.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::CameraSystem {

void CamTransitionPositionWithCurve::Reflect(Engine::TypeBuilder<CamTransitionPositionWithCurve>& t) {
    t.Field("Duration", &CamTransitionPositionWithCurve::Duration);
    t.Field("TransitionCurve", &CamTransitionPositionWithCurve::TransitionCurve);
}

Engine::Vector3 CamTransitionPositionWithCurve::GetPosition(const Engine::Vector3& from,
                                                            const Engine::Vector3& to, float time) {
    m_isFinished = time >= Duration;
    // Leaving here also keeps a Duration of 0 out of the division below.
    if (m_isFinished) return to;
    return from + (to - from) * TransitionCurve.Evaluate(time / Duration);
}

} // namespace Tallowmere::CameraSystem
