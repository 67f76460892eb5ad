#include "framework/Core/TransformSetter/TransformSetterListener.h"

#include "framework/Core/TransformSetter/TransformSetter.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"

namespace Tallowmere::Core {

void TransformSetterListener::Reflect(Engine::TypeBuilder<TransformSetterListener>& t) {
    t.Field("UsersOverride", &TransformSetterListener::UsersOverride);
}

void TransformSetterListener::Awake() {
    _transformUsers.clear();
    for (const Engine::Ref<Engine::Component>& component : UsersOverride) {
        if (auto* user = dynamic_cast<ITransformUser*>(component.Get())) _transformUsers.emplace_back(user);
    }
    // Reached also when UsersOverride has entries but none implements ITransformUser.
    if (_transformUsers.empty()) {
        for (ITransformUser* user : GetComponents<ITransformUser>())
            _transformUsers.emplace_back(user);
    }
    TransformSetter::OnTransformChanged.Add(this, &TransformSetterListener::HandleTransformChanged);
}

void TransformSetterListener::OnDestroy() {
    // The event is static and outlives this component; a handler left in it would be called on a
    // destroyed object.
    TransformSetter::OnTransformChanged.Remove(this, &TransformSetterListener::HandleTransformChanged);
}

void TransformSetterListener::HandleTransformChanged(Engine::Transform* t) {
    for (const Engine::Ref<ITransformUser>& user : _transformUsers) {
        // A user destroyed since creation is passed over.
        if (user) user->SetTransform(t);
    }
}

} // namespace Tallowmere::Core
