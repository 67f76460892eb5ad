#include "framework/Core/Effects/PopupDep.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Core {

void PopupDep::Reflect(Engine::TypeBuilder<PopupDep>& t) {
    t.Field("Text", &PopupDep::Text);
    t.Field("PopupType", &PopupDep::PopupType);
}

} // namespace Tallowmere::Core
