#include "framework/CameraSystem/MotionTransition.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"

namespace Tallowmere::CameraSystem {

using Engine::Quaternion;
using Engine::Vector3;

void MotionTransition::Reflect(Engine::TypeBuilder<MotionTransition>& t) {
    t.Property("Identifier", &MotionTransition::Identifier, &MotionTransition::SetIdentifier);
}

void MotionTransition::Initialize() {
    _positionTransition = GetComponent<ITransitionPosition>();
    _rotationTransition = GetComponent<ITransitionRotation>();
}

void MotionTransition::StartTransition(const Engine::Ref<IMotionMethod>& from,
                                       const Engine::Ref<IMotionMethod>& to) {
    m_from = from;
    m_to = to;
    _progress = 0.0f;
    // Without the reset, a part used before would still report the end of its previous blend
    // before the new one is first evaluated.
    if (_positionTransition) _positionTransition->Reset();
    if (_rotationTransition) _rotationTransition->Reset();
}

bool MotionTransition::IsFinished() const {
    return IsFinished(true, true);
}

bool MotionTransition::IsFinished(bool positionWritten, bool rotationWritten) const {
    bool positionDone = !positionWritten || !_positionTransition || _positionTransition->IsFinished();
    bool rotationDone = !rotationWritten || !_rotationTransition || _rotationTransition->IsFinished();
    return positionDone && rotationDone;
}

Vector3 MotionTransition::GetPosition(const Engine::Transform* currentTransform, float deltaTime) {
    Vector3 from = m_from->GetPosition(currentTransform, deltaTime);
    // With no part, the new method is not evaluated for this channel.
    if (!_positionTransition) return from;
    Vector3 to = m_to->GetPosition(currentTransform, deltaTime);
    return _positionTransition->GetPosition(from, to, _progress);
}

Quaternion MotionTransition::GetRotation(const Engine::Transform* currentTransform, float deltaTime) {
    Quaternion from = m_from->GetRotation(currentTransform, deltaTime);
    if (!_rotationTransition) return from;
    Quaternion to = m_to->GetRotation(currentTransform, deltaTime);
    return _rotationTransition->GetRotation(from, to, _progress);
}

} // namespace Tallowmere::CameraSystem
