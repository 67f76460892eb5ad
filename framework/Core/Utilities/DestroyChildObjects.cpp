#include "framework/Core/Utilities/DestroyChildObjects.h"

#include "engine/core/GameObject.h"

namespace Tallowmere::Core {

void DestroyChildObjects::DestroyChilds() {
    if (!_parent) return;
    // Destroying a child detaches it, so walk from the end.
    for (int i = _parent->ChildCount() - 1; i >= 0; --i)
        Engine::Object::DestroyImmediate(_parent->GetChild(i)->gameObject());
}

} // namespace Tallowmere::Core
