#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::EntityNamespace {

class Entity;
class EntityStatusHandler;

// A temporary or permanent condition on an entity: a slow, a buff, an aura's effect, a knockback.
// Authored as a template inside hit records and skill effects; every application hands a deep copy of
// the template (DeepCopy) to the target's EntityStatusHandler, which owns the live instance, updates it
// every frame and removes it. There is no stacking rule: each application is one more instance.
//
// A subclass overrides the steps it needs and its own DeepCopy (calling the base's copy helpers), so
// that a copy keeps its class:
//
//     std::unique_ptr<StatusEffect> Burn::DeepCopy() const {
//         auto copy = std::make_unique<Burn>();
//         DurationStatusEffectDeepCopy(*copy);
//         copy->DamagePerSecond = DamagePerSecond;
//         return copy;
//     }
class StatusEffect {
public:
    // The name used to remove it by identifier and in log lines.
    std::string Identifier;
    // The modifier type and tags of the modifier-carrying effects.
    std::string Type;
    std::vector<std::string> Tags;
    // Where the instance sits, set when it is applied.
    Engine::Ref<Entity> _targetEntity;
    Engine::Ref<EntityStatusHandler> _targetEntityStatusHandler;

    StatusEffect() = default;
    StatusEffect(const StatusEffect&) = default;
    StatusEffect& operator=(const StatusEffect&) = default;
    virtual ~StatusEffect() = default;

    // Stores the handler and its entity.
    virtual void InitializeAtStatusHandler(EntityStatusHandler* handler);
    // A new instance of the same class with the same authored values.
    virtual std::unique_ptr<StatusEffect> DeepCopy() const;
    virtual void StatusEffectStart() {}
    virtual void StatusEffectUpdate(float deltaTime) { (void)deltaTime; }
    // Undoes what the effect did; the handler runs it once per instance (FinishOnce).
    virtual void StatusEffectFinish() {}
    virtual void Interrupt() {}
    virtual void OnCleanse() {}

    // Runs StatusEffectFinish the first time only; false when the instance was finished already. The
    // handler finishes through it, so an instance removed twice (or interrupted and then removed) undoes
    // its effect once.
    bool FinishOnce();
    bool IsFinished() const { return m_finished; }

    // Copies Identifier, Type, Tags and where the instance sits.
    void StatusEffectDeepCopy(StatusEffect& copy) const;

    static void Reflect(Engine::TypeBuilder<StatusEffect>& t);

private:
    bool m_finished = false;
};

} // namespace Tallowmere::EntityNamespace
