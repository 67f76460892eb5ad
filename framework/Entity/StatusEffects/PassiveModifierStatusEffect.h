#pragma once

#include "framework/Entity/StatusEffects/StatusEffect.h"
#include "framework/ModifierSystem/Modifier.h"

#include "engine/core/Object.h"

namespace Tallowmere::ModifierSystem {
class ModifierHandler;
}

namespace Tallowmere::EntityNamespace {

// A modifier held for as long as the status is (an aura's effect): added at start under the effect's
// Type and Tags, removed when the status is removed. It never ends by itself.
class PassiveModifierStatusEffect : public StatusEffect {
public:
    ModifierSystem::Modifier Modifier;
    // The target entity's modifier handler, set when applied.
    Engine::Ref<ModifierSystem::ModifierHandler> _modifierhandler;

    void InitializeAtStatusHandler(EntityStatusHandler* handler) override;
    std::unique_ptr<StatusEffect> DeepCopy() const override;
    void StatusEffectStart() override;
    void StatusEffectFinish() override;
    // Has the handler remove it.
    void OnCleanse() override;

    // Copies Modifier and the modifier handler.
    void ModifierStatusEffectDeepCopy(PassiveModifierStatusEffect& copy) const;

    static void Reflect(Engine::TypeBuilder<PassiveModifierStatusEffect>& t);
};

} // namespace Tallowmere::EntityNamespace
