#pragma once

#include "framework/SkillSystem/Conditions/TriggerInitData.h"

#include "engine/content/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::EntityNamespace {

// A condition that lets a skill's effect run on a tick (Skill::Trigger), usually armed by a skill or
// effect event and used up when asked. The authored asset is a pattern: each caster that adds the skill
// gets clones of its trigger conditions (Skill::BindTriggerConditions), initialised with that caster,
// the skill and the effect, so the flags are the caster's own.
//
// A condition listens through Listen, never by adding to an event directly: ReleaseTrigger then takes
// every subscription back (the skill was removed, its caster went, or the condition is initialised
// again), and a destroyed condition is never called.
class TriggerCondition : public Engine::DataAsset {
public:
    ~TriggerCondition() override;

    // Whether the effect may run now. The base answers true and says that an override is missing.
    virtual bool Trigger();
    // Starts listening for what arms the condition.
    virtual void InitializeTrigger(const TriggerInitData& data) = 0;
    // Stops listening to everything Listen subscribed to.
    void ReleaseTrigger();
    // How many subscriptions the condition holds.
    int ListenerCount() const { return static_cast<int>(m_subscriptions.size()); }

    static void Reflect(Engine::TypeBuilder<TriggerCondition>& t);

protected:
    // Subscribes `callback` to `event`, which lives in `eventOwner` (a skill or an effect).
    template <class... Args>
    void Listen(Engine::Object* eventOwner, Engine::Event<Args...>& event,
                std::type_identity_t<std::function<void(Args...)>> callback) {
        if (!eventOwner) return;
        const Engine::EventToken token = event.Add(std::move(callback), this);
        if (!token) return;
        m_subscriptions.push_back(
            {Engine::Ref<Engine::Object>(eventOwner), [&event, token] { event.Remove(token); }});
    }

private:
    struct Subscription {
        // The event is only reached while its owner is alive.
        Engine::Ref<Engine::Object> owner;
        std::function<void()> remove;
    };
    std::vector<Subscription> m_subscriptions;
};

} // namespace Tallowmere::EntityNamespace
