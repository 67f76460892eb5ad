/*
 * Describes the juice-playing component to the type registry, so that content can fill its fields
 * and authored events can call its methods.
 */
#include "framework/ModifierSystem/ModifierFeedbackTypes.h"

#include "framework/Core/LevelBehaviour.h"
#include "framework/ModifierSystem/JuiceOnModifier.h"

#include "engine/content/TypeRegistry.h"

namespace Tallowmere::ModifierSystem {

using namespace Engine;

void RegisterModifierFeedbackTypes(TypeRegistry& types) {
    // Registering the base again under its own name does nothing.
    types.Register<Core::LevelBehaviour, Component>(
        "LevelBehaviour", [](TypeBuilder<Core::LevelBehaviour>& t) { t.Abstract(); });
    types.Register<JuiceOnModifier, Core::LevelBehaviour>(
        "JuiceOnModifier", [](TypeBuilder<JuiceOnModifier>& t) {
            t.Field("_juice", &JuiceOnModifier::_juice);
            // Goes through the accessors because the member behind them is private.
            t.Property("ModifierHandler", &JuiceOnModifier::ModifierHandler,
                       &JuiceOnModifier::SetModifierHandler);
            // The cast picks the overload without arguments, since the bare name would be
            // ambiguous; the three-argument listener is not registered here.
            t.Method("Run", static_cast<void (JuiceOnModifier::*)()>(&JuiceOnModifier::Run));
            t.Method("DestroyThis", &JuiceOnModifier::DestroyThis);
        });
}

} // namespace Tallowmere::ModifierSystem
