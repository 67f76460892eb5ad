#pragma once

#include "framework/Entity/StatusEffects/DurationStatusEffect.h"
#include "framework/ModifierSystem/Modifier.h"

#include "engine/core/Object.h"

namespace Tallowmere::ModifierSystem {
class ModifierHandler;
}

namespace Tallowmere::EntityNamespace {

// A timed modifier (a slow, a buff): at start it adds Modifier under the effect's Type and Tags to the
// target entity's modifier handler, and when it ends it removes the earliest entry with the modifier's
// identifier again. A unique modifier enters a container once, so a second instance of the same buff
// adds nothing while the first holds it.
class ModifierStatusEffect : public DurationStatusEffect {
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
    void ModifierStatusEffectDeepCopy(ModifierStatusEffect& copy) const;

    static void Reflect(Engine::TypeBuilder<ModifierStatusEffect>& t);
};

} // namespace Tallowmere::EntityNamespace
