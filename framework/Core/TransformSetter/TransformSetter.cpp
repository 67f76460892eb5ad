#include "framework/Core/TransformSetter/TransformSetter.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"

#include <stdexcept>

namespace Tallowmere::Core {

void TransformSetter::Reflect(Engine::TypeBuilder<TransformSetter>& t) {
    t.Field("TargetTag", &TransformSetter::TargetTag).AsTag();
}

void TransformSetter::OnLevelInitialized() {
    LevelSingleton<TransformSetter>::OnLevelInitialized();
    Engine::GameObject* target = Engine::GameObject::FindWithTag(TargetTag);
    // Without a target the event is not raised, so listeners never receive a null transform from
    // this path.
    if (!target) {
        throw std::invalid_argument("Active object with tag: \"" + TargetTag +
                                    "\" was not found in the current scene.");
    }
    OnTransformChanged.Raise(target->transform());
}

void TransformSetter::ChangeTransform(Engine::Transform* t) {
    OnTransformChanged.Raise(t);
}

} // namespace Tallowmere::Core
