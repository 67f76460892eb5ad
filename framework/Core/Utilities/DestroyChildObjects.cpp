#include "framework/Core/Utilities/DestroyChildObjects.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"

namespace Tallowmere::Core {

void DestroyChildObjects::Reflect(Engine::TypeBuilder<DestroyChildObjects>& t) {
    t.Field("_parent", &DestroyChildObjects::_parent);
    t.Method("DestroyChilds", &DestroyChildObjects::DestroyChilds);
}

void DestroyChildObjects::DestroyChilds() {
    if (!_parent) return;
    // Destroying a child detaches it, so walk from the end.
    for (int i = _parent->ChildCount() - 1; i >= 0; --i)
        Engine::Object::DestroyImmediate(_parent->GetChild(i)->gameObject());
}

} // namespace Tallowmere::Core
