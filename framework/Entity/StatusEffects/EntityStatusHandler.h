#pragma once

#include "framework/Entity/StatusEffects/StatusEffect.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Tallowmere::EntityNamespace {

class Entity;

// The companion of an entity that owns its live status effects: it starts each one it is given, updates
// them every frame (the last applied first) and finishes and removes them when they end, are cleansed or
// are removed by identifier. Every removal is announced on OnStatusRemoved after the instance is out of
// the list; the instance itself stays valid until the end of the handler's next update.
//
//     handler->AddStatusEffect(slowTemplate.DeepCopy());
//     handler->RemoveStatusEffectByIdentifier("Slow", 1);
class EntityStatusHandler : public Engine::Component {
public:
    using StatusRemovedHandler = Engine::Event<StatusEffect*, EntityStatusHandler*>;

    // The entity on the same object, found at creation.
    Engine::Ref<EntityNamespace::Entity> Entity;
    // Called with (instance, this handler) after an instance has been finished and removed.
    StatusRemovedHandler OnStatusRemoved;

    ~EntityStatusHandler() override;

    // The live instances in order of application.
    const std::vector<std::unique_ptr<StatusEffect>>& StatusEffects() const { return m_statusEffects; }

    // Logs "Added status effect: " and the identifier, initialises and starts the instance, then appends
    // it. Pass a fresh deep copy of a template. Returns the instance (null for none).
    StatusEffect* AddStatusEffect(std::unique_ptr<StatusEffect> statusEffect);
    // Finishes the instance, takes it out of the list and announces it. An instance this handler does
    // not hold (any more) is left alone: an instance is finished and announced once. Every caller passes
    // an amount of 1; more removes nothing more.
    void RemoveStatusEffect(StatusEffect* statusEffect, int amount);
    // Removes up to `amount` instances with the identifier, the most recently applied first, logging
    // "is being removed: " and the identifier for each; logs "couldn't remove: " and the identifier when
    // there is none. An amount of 0 or less removes every match (but an amount of 0 stops after the last
    // instance when that one does not match).
    void RemoveStatusEffectByIdentifier(std::string_view id, int amount);
    // Whether the instance is one of the live ones.
    bool Holds(const StatusEffect* statusEffect) const;

    void Awake() override;
    // Updates every instance that is live when the walk begins, the last applied first. Instances
    // removed during the walk are not updated; instances added during it wait for the next frame.
    void Update() override;

private:
    // Takes the instance out of the list (it must be there) into the removed list.
    void TakeOut(size_t index);

    std::vector<std::unique_ptr<StatusEffect>> m_statusEffects;
    // Removed instances, kept until the end of the next update so that whoever is inside one of their
    // steps (an instance that removes itself) or holds them in an announcement is never left with a
    // released instance.
    std::vector<std::unique_ptr<StatusEffect>> m_removed;
    // The instances of the walk in progress (reused, so the update allocates nothing).
    std::vector<StatusEffect*> m_walk;
};

} // namespace Tallowmere::EntityNamespace
