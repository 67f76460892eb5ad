#include "framework/Entity/StatusEffects/ModifierStatusEffect.h"

#include "framework/Entity/Entity.h"
#include "framework/Entity/StatusEffects/EntityStatusHandler.h"
#include "framework/ModifierSystem/ModifierHandler.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::EntityNamespace {

void ModifierStatusEffect::Reflect(Engine::TypeBuilder<ModifierStatusEffect>& t) {
    t.Field("Modifier", &ModifierStatusEffect::Modifier);
}

void ModifierStatusEffect::InitializeAtStatusHandler(EntityStatusHandler* handler) {
    DurationStatusEffect::InitializeAtStatusHandler(handler);
    _modifierhandler = _targetEntity ? _targetEntity->ModifierHandler.Get() : nullptr;
}

std::unique_ptr<StatusEffect> ModifierStatusEffect::DeepCopy() const {
    auto copy = std::make_unique<ModifierStatusEffect>();
    StatusEffectDeepCopy(*copy);
    DurationStatusEffectDeepCopy(*copy);
    ModifierStatusEffectDeepCopy(*copy);
    return copy;
}

void ModifierStatusEffect::StatusEffectStart() {
    // Without a modifier handler the entity's numbers keep their base values (ModifiableNumber::Get).
    if (_modifierhandler) _modifierhandler->AddModifier(Modifier, Type, Tags);
}

void ModifierStatusEffect::StatusEffectFinish() {
    if (_modifierhandler) _modifierhandler->RemoveModifier(Modifier);
}

void ModifierStatusEffect::OnCleanse() {
    if (EntityStatusHandler* handler = _targetEntityStatusHandler.Get()) handler->RemoveStatusEffect(this, 1);
}

void ModifierStatusEffect::ModifierStatusEffectDeepCopy(ModifierStatusEffect& copy) const {
    copy.Modifier = Modifier;
    copy._modifierhandler = _modifierhandler;
}

} // namespace Tallowmere::EntityNamespace
