#pragma once

#include "framework/Core/TransformSetter/ITransformUser.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// Passes every transform the TransformSetter hands out to its users, in order: the components listed
// in UsersOverride that implement ITransformUser or, when that list is empty, every ITransformUser on
// its own object. Users are resolved at creation.
class TransformSetterListener final : public Engine::Component {
public:
    // Authored users; entries that do not implement ITransformUser are left out.
    std::vector<Engine::Ref<Engine::Component>> UsersOverride;

    void Awake() override;
    void OnDestroy() override;

    void HandleTransformChanged(Engine::Transform* t);

    const std::vector<Engine::Ref<ITransformUser>>& TransformUsers() const { return _transformUsers; }

    static void Reflect(Engine::TypeBuilder<TransformSetterListener>& t);

private:
    std::vector<Engine::Ref<ITransformUser>> _transformUsers;
};

} // namespace Tallowmere::Core
