#include "framework/Core/ObjectPooling/PoolPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <stdexcept>

namespace Tallowmere::Core {

PoolPlacement::Pose PoolPlacement::TemplatePose(Engine::GameObject* templateObject) {
    if (!templateObject) throw std::invalid_argument("The pool's template is gone");
    Engine::Transform* t = templateObject->transform();
    return {t->Position(), t->Rotation(), t->LocalScale()};
}

Engine::GameObject* PoolPlacement::Place(Engine::GameObject* object, const Engine::Vector3& position,
                                         const Engine::Quaternion& rotation, const Engine::Vector3& scale,
                                         Engine::Transform* parent) {
    object->SetActive(false);
    object->SetActive(true);
    Engine::Transform* t = object->transform();
    t->SetParent(parent, true);
    t->SetPositionAndRotation(position, rotation);
    t->SetLocalScale(scale);
    return object;
}

} // namespace Tallowmere::Core
