#include "framework/FrameworkToolsRegistration.h"

#include "framework/Core/Utilities/EnumModifier.h"
#include "framework/FrameworkRegistration.h"

#include "engine/content/TypeRegistry.h"

namespace Tallowmere {

void RegisterFrameworkTools(Engine::TypeRegistry& types) {
    RegisterFrameworkTypes(types);
    types.Register<Core::EnumModifier, Engine::Component>();
}

} // namespace Tallowmere
