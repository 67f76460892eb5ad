#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// Clears a parent's children on request (an authored button or event calls DestroyChilds).
class DestroyChildObjects final : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> _parent;

    // Destroys every child of _parent at once, last child first. Nothing when _parent is absent.
    void DestroyChilds();

    static void Reflect(Engine::TypeBuilder<DestroyChildObjects>& t);
};

} // namespace Tallowmere::Core
