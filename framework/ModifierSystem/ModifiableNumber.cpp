/*
 * Evaluates a number through whichever handler the caller passes, so the number itself keeps no
 * result.
 */
#include "framework/ModifierSystem/ModifiableNumber.h"

#include "framework/ModifierSystem/ModifierHandler.h"

namespace Tallowmere::ModifierSystem {

float ModifiableNumber::Get(const Engine::Ref<ModifierHandler>& modifierHandler) const {
    if (!modifierHandler) return BaseValue;
    return modifierHandler->EvaluateModifiable(*this);
}

} // namespace Tallowmere::ModifierSystem
