#include "framework/ModifierSystem/ModifiableNumber.h"

#include "framework/ModifierSystem/ModifierHandler.h"
#include "framework/ModifierSystem/ModifierNameCodec.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::ModifierSystem {

void ModifiableNumber::Reflect(Engine::TypeBuilder<ModifiableNumber>& t) {
    t.Field("UseAsInt", &ModifiableNumber::UseAsInt);
    t.Field("BaseValue", &ModifiableNumber::BaseValue);
    t.Field("ModifiableType", &ModifiableNumber::ModifiableType);
    t.Field("ModifiableTags", &ModifiableNumber::ModifiableTags);
}

float ModifiableNumber::Get(const Engine::Ref<ModifierHandler>& modifierHandler) const {
    if (!modifierHandler) return BaseValue;
    return modifierHandler->EvaluateModifiable(*this);
}

} // namespace Tallowmere::ModifierSystem
