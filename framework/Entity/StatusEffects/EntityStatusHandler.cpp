#include "framework/Entity/StatusEffects/EntityStatusHandler.h"

#include "framework/Entity/Entity.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <string>

namespace Tallowmere::EntityNamespace {

EntityStatusHandler::~EntityStatusHandler() = default;

void EntityStatusHandler::Awake() {
    Entity = GetComponent<EntityNamespace::Entity>();
}

bool EntityStatusHandler::Holds(const StatusEffect* statusEffect) const {
    return std::any_of(m_statusEffects.begin(), m_statusEffects.end(),
                       [statusEffect](const auto& s) { return s.get() == statusEffect; });
}

StatusEffect* EntityStatusHandler::AddStatusEffect(std::unique_ptr<StatusEffect> statusEffect) {
    if (!statusEffect) return nullptr;
    Engine::Log::Info("Added status effect: " + statusEffect->Identifier, this);
    statusEffect->InitializeAtStatusHandler(this);
    statusEffect->StatusEffectStart();
    return m_statusEffects.emplace_back(std::move(statusEffect)).get();
}

void EntityStatusHandler::TakeOut(size_t index) {
    m_removed.push_back(std::move(m_statusEffects[index]));
    m_statusEffects.erase(m_statusEffects.begin() + static_cast<std::ptrdiff_t>(index));
}

void EntityStatusHandler::RemoveStatusEffect(StatusEffect* statusEffect, int amount) {
    (void)amount; // the same instance is in the list once: a second removal would find nothing
    auto it = std::find_if(m_statusEffects.begin(), m_statusEffects.end(),
                           [statusEffect](const auto& s) { return s.get() == statusEffect; });
    if (it == m_statusEffects.end()) return;
    statusEffect->FinishOnce();
    // The finish step may have changed the list; find the instance again.
    it = std::find_if(m_statusEffects.begin(), m_statusEffects.end(),
                      [statusEffect](const auto& s) { return s.get() == statusEffect; });
    if (it == m_statusEffects.end()) return;
    TakeOut(static_cast<size_t>(it - m_statusEffects.begin()));
    OnStatusRemoved.Raise(statusEffect, this);
}

void EntityStatusHandler::RemoveStatusEffectByIdentifier(std::string_view id, int amount) {
    bool removedAny = false;
    for (size_t i = m_statusEffects.size(); i-- > 0;) {
        // Announcements may have shortened the list meanwhile.
        if (i >= m_statusEffects.size()) {
            if (m_statusEffects.empty()) break;
            i = m_statusEffects.size() - 1;
        }
        StatusEffect* status = m_statusEffects[i].get();
        if (status->Identifier == id) {
            Engine::Log::Info("is being removed: " + std::string(id), this);
            status->FinishOnce();
            auto it = std::find_if(m_statusEffects.begin(), m_statusEffects.end(),
                                   [status](const auto& s) { return s.get() == status; });
            if (it != m_statusEffects.end()) {
                TakeOut(static_cast<size_t>(it - m_statusEffects.begin()));
                --amount;
                removedAny = true;
                OnStatusRemoved.Raise(status, this);
            }
        }
        if (amount == 0) break;
    }
    if (!removedAny) Engine::Log::Info("couldn't remove: " + std::string(id), this);
}

void EntityStatusHandler::Update() {
    const float delta = Engine::Time::DeltaTime();
    m_walk.clear();
    for (const auto& status : m_statusEffects)
        m_walk.push_back(status.get());
    for (size_t i = m_walk.size(); i-- > 0;) {
        StatusEffect* status = m_walk[i];
        // Removed earlier in this walk (by another instance's step or a listener): its memory is still
        // held in m_removed, and it is not updated again.
        if (!Holds(status)) continue;
        status->StatusEffectUpdate(delta);
    }
    m_walk.clear();
    m_removed.clear();
}

} // namespace Tallowmere::EntityNamespace
