#pragma once

#include "framework/Core/LevelSingleton.h"

#include "engine/core/Event.h"

#include <string>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Engine {
class Transform;
}

namespace Tallowmere::Core {

// Hands a tagged scene object's transform to every listening component when a level initialises (the
// player of the new level, say, to the camera's providers). One per scene, on the level event bus.
class TransformSetter final : public LevelSingleton<TransformSetter> {
public:
    using TransformChangedHandler = Engine::Event<Engine::Transform*>;

    // Class-wide: every TransformSetterListener subscribes here.
    static inline TransformChangedHandler OnTransformChanged;

    // The tag of the object whose transform is handed out.
    std::string TargetTag;

    // Raises OnTransformChanged with the first active object tagged TargetTag. Throws
    // std::invalid_argument when there is none.
    void OnLevelInitialized() override;
    // Raises OnTransformChanged with t.
    void ChangeTransform(Engine::Transform* t);

    static void Reflect(Engine::TypeBuilder<TransformSetter>& t);
};

} // namespace Tallowmere::Core
