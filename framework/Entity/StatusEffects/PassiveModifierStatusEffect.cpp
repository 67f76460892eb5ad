#include "framework/Entity/StatusEffects/PassiveModifierStatusEffect.h"

#include "framework/Entity/Entity.h"
#include "framework/Entity/StatusEffects/EntityStatusHandler.h"
#include "framework/ModifierSystem/ModifierHandler.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::EntityNamespace {

void PassiveModifierStatusEffect::Reflect(Engine::TypeBuilder<PassiveModifierStatusEffect>& t) {
    t.Field("Modifier", &PassiveModifierStatusEffect::Modifier);
}

void PassiveModifierStatusEffect::InitializeAtStatusHandler(EntityStatusHandler* handler) {
    StatusEffect::InitializeAtStatusHandler(handler);
    _modifierhandler = _targetEntity ? _targetEntity->ModifierHandler.Get() : nullptr;
}

std::unique_ptr<StatusEffect> PassiveModifierStatusEffect::DeepCopy() const {
    auto copy = std::make_unique<PassiveModifierStatusEffect>();
    StatusEffectDeepCopy(*copy);
    ModifierStatusEffectDeepCopy(*copy);
    return copy;
}

void PassiveModifierStatusEffect::StatusEffectStart() {
    // Without a modifier handler the entity's numbers keep their base values (ModifiableNumber::Get).
    if (_modifierhandler) _modifierhandler->AddModifier(Modifier, Type, Tags);
}

void PassiveModifierStatusEffect::StatusEffectFinish() {
    if (_modifierhandler) _modifierhandler->RemoveModifier(Modifier);
}

void PassiveModifierStatusEffect::OnCleanse() {
    if (EntityStatusHandler* handler = _targetEntityStatusHandler.Get()) handler->RemoveStatusEffect(this, 1);
}

void PassiveModifierStatusEffect::ModifierStatusEffectDeepCopy(PassiveModifierStatusEffect& copy) const {
    copy.Modifier = Modifier;
    copy._modifierhandler = _modifierhandler;
}

} // namespace Tallowmere::EntityNamespace
