#pragma once

#include "framework/CameraSystem/IPositionProvider.h"

#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::CameraSystem {

// Aims at a point on the line from a first target toward a second: part of the way between them, but
// never further than a set distance from the first (a camera that keeps the player in view while
// leaning toward what they aim at).
class MotPosGetBetweenTwo final : public Engine::Component, public IPositionProvider {
public:
    // Kept for scripts that switch the provider off; the provider itself does not read it.
    bool isActive = true;
    Engine::Ref<Engine::Transform> firstTarget;
    Engine::Ref<Engine::Transform> secondTarget;
    // Must be above 0; otherwise the provider aims at the present position.
    float maxDistanceFromFirstTarget = 1.0f;
    float middlePointLerpValue = 0.5f;
    // Scales the distance by how far it is toward the maximum (0 to 1). 1 everywhere until authored.
    Engine::Curve distanceCurve = Engine::Curve::Constant(0.0f, 1.0f, 1.0f);

    bool IsActive() const { return isActive; }
    void SetIsActive(bool active) { isActive = active; }

    Engine::Vector3 GetTargetPosition(const Engine::Transform* currentTransform) override;

    void ReverseTargets();
    void SetNewTargets(Engine::Transform* first, Engine::Transform* second);

    static void Reflect(Engine::TypeBuilder<MotPosGetBetweenTwo>& t);
};

} // namespace Tallowmere::CameraSystem
