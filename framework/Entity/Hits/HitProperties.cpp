#include "framework/Entity/Hits/HitProperties.h"

#include "framework/Entity/Casting/EntityCaster.h"
#include "framework/Entity/FlagsCodec.h"
#include "framework/Entity/StatusEffects/EntityStatusHandler.h"

#include "engine/content/TypeBuilder.h"

#include <algorithm>

namespace Tallowmere::EntityNamespace {

void HitProperties::Reflect(Engine::TypeBuilder<HitProperties>& t) {
    t.Field("CCType", &HitProperties::CCType);
    t.Field("Damage", &HitProperties::Damage);
    t.Field("HealAmount", &HitProperties::HealAmount);
    t.Field("StatusEffect", &HitProperties::StatusEffect);
    t.Field("TargetFaction", &HitProperties::TargetFaction);
    t.Field("Direction", &HitProperties::Direction);
    t.Field("RemoveStatusOnExit", &HitProperties::RemoveStatusOnExit);
    t.Field("Force", &HitProperties::Force);
}

HitProperties::HitProperties(EntityCaster* caster, HitCCTypes cCType, float damage, float healAmount,
                             const EntityNamespace::StatusEffect* statusEffect, FactionEnum targetFaction,
                             Engine::Vector2 direction, bool removeStatusOnExit)
    : Caster(caster), CCType(cCType), Damage(damage), HealAmount(healAmount),
      StatusEffect(statusEffect ? statusEffect->DeepCopy() : nullptr), TargetFaction(targetFaction),
      Direction(direction.x, direction.y, 0.0f), RemoveStatusOnExit(removeStatusOnExit) {}

HitProperties::HitProperties(const HitProperties& other) {
    DeepCopy(other, *this);
    DamageGiven = other.DamageGiven;
    HealGiven = other.HealGiven;
}

HitProperties& HitProperties::operator=(const HitProperties& other) {
    if (this != &other) {
        DeepCopy(other, *this);
        DamageGiven = other.DamageGiven;
        HealGiven = other.HealGiven;
    }
    return *this;
}

HitProperties::~HitProperties() {
    UnfollowAll();
}

HitProperties HitProperties::DeepCopy() const {
    HitProperties copy;
    DeepCopy(*this, copy);
    return copy;
}

void HitProperties::DeepCopy(const HitProperties& copyFrom, HitProperties& copyTo) {
    if (&copyFrom == &copyTo) return;
    copyTo.TargetFaction = copyFrom.TargetFaction;
    copyTo.Caster = copyFrom.Caster;
    copyTo.CCType = copyFrom.CCType;
    copyTo.Damage = copyFrom.Damage;
    copyTo.HealAmount = copyFrom.HealAmount;
    copyTo.StatusEffect = copyFrom.StatusEffect ? copyFrom.StatusEffect->DeepCopy() : nullptr;
    copyTo.Direction = copyFrom.Direction;
    copyTo.RemoveStatusOnExit = copyFrom.RemoveStatusOnExit;
    copyTo.Force = copyFrom.Force;
}

void HitProperties::Follow(EntityStatusHandler* handler) {
    for (const auto& followed : _statusHandlersAffected)
        if (followed.Get() == handler) return;
    _statusHandlersAffected.emplace_back(handler);
    handler->OnStatusRemoved.Add(this, &HitProperties::StatusRemovedFromHandler);
}

void HitProperties::Unfollow(EntityStatusHandler* handler) {
    auto it = std::find_if(_statusHandlersAffected.begin(), _statusHandlersAffected.end(),
                           [handler](const auto& h) { return h.Get() == handler; });
    if (it != _statusHandlersAffected.end()) _statusHandlersAffected.erase(it);
    if (handler) handler->OnStatusRemoved.Remove(this, &HitProperties::StatusRemovedFromHandler);
}

void HitProperties::UnfollowAll() {
    // From the last followed to the first; a handler that is gone has no listener left to remove.
    while (!_statusHandlersAffected.empty()) {
        EntityStatusHandler* handler = _statusHandlersAffected.back().Get();
        _statusHandlersAffected.pop_back();
        if (handler) handler->OnStatusRemoved.Remove(this, &HitProperties::StatusRemovedFromHandler);
    }
    m_applied.clear();
}

void HitProperties::OnHitterAffectsStatusHandler(EntityStatusHandler* handler,
                                                 EntityNamespace::StatusEffect* applied) {
    if (!handler || !applied) return;
    // Handlers that are gone took their instances with them.
    std::erase_if(m_applied, [](const Applied& a) { return !a.handler; });
    std::erase_if(_statusHandlersAffected, [](const auto& h) { return !h; });
    m_applied.push_back({Engine::Ref<EntityStatusHandler>(handler), applied});
    Follow(handler);
}

void HitProperties::StatusRemovedFromHandler(EntityNamespace::StatusEffect* statusEffect,
                                             EntityStatusHandler* handler) {
    auto it = std::find_if(m_applied.begin(), m_applied.end(), [&](const Applied& a) {
        return a.status == statusEffect && a.handler.Get() == handler;
    });
    if (it == m_applied.end()) return; // another source's status: this record keeps following
    m_applied.erase(it);
    const bool more = std::any_of(m_applied.begin(), m_applied.end(),
                                  [handler](const Applied& a) { return a.handler.Get() == handler; });
    if (!more) Unfollow(handler);
}

bool HitProperties::RemoveStatusAppliedOn(EntityStatusHandler* handler) {
    if (!handler) return false;
    for (size_t i = m_applied.size(); i-- > 0;) {
        if (m_applied[i].handler.Get() != handler) continue;
        EntityNamespace::StatusEffect* status = m_applied[i].status;
        if (handler->Holds(status)) {
            handler->RemoveStatusEffect(status, 1); // the announcement forgets it
        } else {
            StatusRemovedFromHandler(status, handler);
        }
        return true;
    }
    return false;
}

void HitProperties::OnHitterDestroyed() {
    if (RemoveStatusOnExit) {
        const std::vector<Applied> applied = m_applied;
        for (const Applied& a : applied) {
            EntityStatusHandler* handler = a.handler.Get();
            if (handler && handler->Holds(a.status)) handler->RemoveStatusEffect(a.status, 1);
        }
    }
    UnfollowAll();
}

} // namespace Tallowmere::EntityNamespace
