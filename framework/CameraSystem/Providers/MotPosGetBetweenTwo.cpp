#include "framework/CameraSystem/Providers/MotPosGetBetweenTwo.h"

#include "framework/CameraSystem/MotionMath.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"

#include <algorithm>
#include <utility>

namespace Tallowmere::CameraSystem {

using Engine::Vector3;

void MotPosGetBetweenTwo::Reflect(Engine::TypeBuilder<MotPosGetBetweenTwo>& t) {
    t.Field("isActive", &MotPosGetBetweenTwo::isActive);
    t.Field("firstTarget", &MotPosGetBetweenTwo::firstTarget);
    t.Field("secondTarget", &MotPosGetBetweenTwo::secondTarget);
    t.Field("maxDistanceFromFirstTarget", &MotPosGetBetweenTwo::maxDistanceFromFirstTarget);
    t.Field("middlePointLerpValue", &MotPosGetBetweenTwo::middlePointLerpValue);
    t.Field("distanceCurve", &MotPosGetBetweenTwo::distanceCurve);
}

Vector3 MotPosGetBetweenTwo::GetTargetPosition(const Engine::Transform* currentTransform) {
    // The curve is read at s / maximum: without a positive maximum that is 0 / 0.
    if (!(maxDistanceFromFirstTarget > 0.0f)) return MotionMath::CurrentPosition(currentTransform);
    Vector3 a = firstTarget->Position();
    Vector3 b = secondTarget->Position();
    // Targets 10 apart with a share of 0.5 give 5; a maximum of 3 cuts that to 3, and the curve is
    // read at 1.
    float s = std::min(Engine::Vec::Magnitude(b - a) * middlePointLerpValue, maxDistanceFromFirstTarget);
    float k = distanceCurve.Evaluate(s / maxDistanceFromFirstTarget);
    return a + MotionMath::Unit(b - a) * s * k;
}

// The order matters because the distance is measured from the first target.
void MotPosGetBetweenTwo::ReverseTargets() {
    std::swap(firstTarget, secondTarget);
}

void MotPosGetBetweenTwo::SetNewTargets(Engine::Transform* first, Engine::Transform* second) {
    firstTarget = first;
    secondTarget = second;
}

} // namespace Tallowmere::CameraSystem
