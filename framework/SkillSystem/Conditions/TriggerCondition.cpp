#include "framework/SkillSystem/Conditions/TriggerCondition.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Log.h"

namespace Tallowmere::EntityNamespace {

void TriggerCondition::Reflect(Engine::TypeBuilder<TriggerCondition>& t) {
    t.Abstract();
}

TriggerCondition::~TriggerCondition() {
    ReleaseTrigger();
}

bool TriggerCondition::Trigger() {
    Engine::Log::Info("Default TriggerCondition.Trigger called. Please check your overrides!", this);
    return true;
}

void TriggerCondition::ReleaseTrigger() {
    for (Subscription& s : m_subscriptions)
        if (s.owner) s.remove();
    m_subscriptions.clear();
}

} // namespace Tallowmere::EntityNamespace
