#include "framework/CameraSystem/MotionRestriction.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"

namespace Tallowmere::CameraSystem {

void MotionRestriction::Reflect(Engine::TypeBuilder<MotionRestriction>& t) {
    t.Property("Identifier", &MotionRestriction::Identifier, &MotionRestriction::SetIdentifier);
}

void MotionRestriction::Initialize(int index) {
    m_index = index;
    // Both are looked up once and kept, which spares the clamps a component search on each call.
    _positionRestrictor = GetComponent<IRestrictPosition>();
    _rotationRestrictor = GetComponent<IRestrictRotation>();
}

Engine::Vector3 MotionRestriction::RestrictPosition(const Engine::Vector3& position) {
    return _positionRestrictor ? _positionRestrictor->ClampPosition(position) : position;
}

Engine::Quaternion MotionRestriction::RestrictRotation(const Engine::Quaternion& rotation) {
    return _rotationRestrictor ? _rotationRestrictor->ClampRotation(rotation) : rotation;
}

} // namespace Tallowmere::CameraSystem
