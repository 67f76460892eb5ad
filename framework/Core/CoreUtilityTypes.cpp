/*
 * Describes four small components to the type registry under string names. Each is registered with
 * Component as its base, and those with settings pass a callback that lists their fields and
 * methods as pairs of a name and a member pointer. The names are separate from the C++ members:
 * renaming a member leaves its string as it was, and changing a string changes the name that
 * content has to use.
 */
#include "framework/Core/CoreUtilityTypes.h"

#include "framework/Core/Utilities/CustomGravity.h"
#include "framework/Core/Utilities/DisableRendererAtStart.h"
#include "framework/Core/Utilities/SetStartingSpeed.h"
#include "framework/Core/Utilities/SleepRigidbodyOnStart.h"

#include "engine/content/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"

namespace Tallowmere::Core {

using Engine::Component;
using Engine::TypeBuilder;

void RegisterCoreUtilityTypes(Engine::TypeRegistry& types) {
    types.Register<CustomGravity, Component>("CustomGravity", [](TypeBuilder<CustomGravity>& t) {
        t.Field("IsGravityOn", &CustomGravity::IsGravityOn);
        t.Field("_useGlobalScale", &CustomGravity::_useGlobalScale);
        t.Field("_gravityScale", &CustomGravity::_gravityScale);
        t.Field("_rb", &CustomGravity::_rb);
        t.Method("SetScale", &CustomGravity::SetScale);
        t.Method("SetScaleOnChange", &CustomGravity::SetScaleOnChange);
    });
    types.Register<SetStartingSpeed, Component>("SetStartingSpeed", [](TypeBuilder<SetStartingSpeed>& t) {
        t.Field("_velocity", &SetStartingSpeed::_velocity);
        t.Field("_teleport", &SetStartingSpeed::_teleport);
        t.Field("_rb", &SetStartingSpeed::_rb);
        t.Method("Teleport", &SetStartingSpeed::Teleport);
    });
    // These two are registered without a callback, so they list no fields or methods of their own.
    types.Register<SleepRigidbodyOnStart, Component>("SleepRigidbodyOnStart");
    types.Register<DisableRendererAtStart, Component>("DisableRendererAtStart");
}

} // namespace Tallowmere::Core
