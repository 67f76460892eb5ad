#include "framework/ModifierSystem/Modifier.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::ModifierSystem {

void Modifier::Reflect(Engine::TypeBuilder<Modifier>& t) {
    t.Field("IsUnique", &Modifier::IsUnique);
    t.Field("ModifierIdentifier", &Modifier::ModifierIdentifier);
    t.Field("BaseAddition", &Modifier::BaseAddition);
    t.Field("Multiplier", &Modifier::Multiplier);
    t.Field("Addition", &Modifier::Addition);
}

} // namespace Tallowmere::ModifierSystem
