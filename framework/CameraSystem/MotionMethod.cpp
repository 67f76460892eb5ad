#include "framework/CameraSystem/MotionMethod.h"

#include "framework/CameraSystem/MotionMath.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Tallowmere::CameraSystem {

using Engine::Quaternion;
using Engine::Vector3;

void MotionMethod::Reflect(Engine::TypeBuilder<MotionMethod>& t) {
    t.Property("Identifier", &MotionMethod::Identifier, &MotionMethod::SetIdentifier);
}

void MotionMethod::Initialize(int index) {
    m_index = index;
    _positionProvider = GetComponent<IPositionProvider>();
    _positionOffsetProvider = GetComponent<IPositionOffsetProvider>();
    _followPositionProvider = GetComponent<IFollowPosition>();
    _rotationProvider = GetComponent<IRotationProvider>();
    _rotationOffsetProvider = GetComponent<IRotationOffsetProvider>();
    _followRotationProvider = GetComponent<IFollowRotation>();
}

Vector3 MotionMethod::GetDesiredPosition(const Engine::Transform* currentTransform) {
    Vector3 desired = _positionProvider ? _positionProvider->GetTargetPosition(currentTransform)
                                        : MotionMath::CurrentPosition(currentTransform);
    // The offset goes in before the follower runs, so a smoothing follower eases toward the offset
    // point and not toward the bare target.
    if (_positionOffsetProvider) desired += _positionOffsetProvider->GetPositionOffset(currentTransform);
    return desired;
}

Vector3 MotionMethod::GetPosition(const Engine::Transform* currentTransform, float deltaTime) {
    Vector3 desired = GetDesiredPosition(currentTransform);
    if (!_followPositionProvider) return desired;
    return _followPositionProvider->GetFollowPosition(currentTransform, desired, deltaTime);
}

Quaternion MotionMethod::GetDesiredRotation(const Engine::Transform* currentTransform) {
    Quaternion desired = _rotationProvider ? _rotationProvider->GetTargetRotation(currentTransform)
                                           : MotionMath::CurrentRotation(currentTransform);
    // The order of the product matters: with the offset on the left it would turn about the world
    // axes.
    if (_rotationOffsetProvider)
        desired = desired * _rotationOffsetProvider->GetRotationOffset(currentTransform);
    return desired;
}

Quaternion MotionMethod::GetRotation(const Engine::Transform* currentTransform, float deltaTime) {
    Quaternion desired = GetDesiredRotation(currentTransform);
    if (!_followRotationProvider) return desired;
    return _followRotationProvider->GetFollowRotation(currentTransform, desired, deltaTime);
}

} // namespace Tallowmere::CameraSystem
