#include "framework/Entity/EntityManager.h"

#include "framework/Entity/Entity.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Tallowmere::EntityNamespace {

namespace {

// The values of FactionEnum in ascending order.
constexpr FactionEnum kAscending[] = {FactionEnum::None, FactionEnum::Ally, FactionEnum::Neutral,
                                      FactionEnum::Enemy, FactionEnum::All};

bool Covers(FactionEnum input, FactionEnum v) {
    return (v & ~input) == FactionEnum::None;
}

} // namespace

void EntityManager::Awake() {
    Singleton::Awake();
}

void EntityManager::OnDestroy() {
    Forget();
}

int EntityManager::KeyIndex(FactionEnum key) {
    switch (key) {
    case FactionEnum::All:
        return 0;
    case FactionEnum::Ally:
        return 1;
    case FactionEnum::Enemy:
        return 2;
    case FactionEnum::Neutral:
        return 3;
    case FactionEnum::None:
        return 4;
    }
    return -1;
}

std::vector<FactionEnum> EntityManager::GetFlags(FactionEnum input) {
    std::vector<FactionEnum> flags;
    for (FactionEnum v : kAscending)
        if (Covers(input, v)) flags.push_back(v);
    return flags;
}

void EntityManager::CreatedEntity(Entity* entity) {
    if (!entity || entity->m_registry.Get() == this) return;
    // An entity of another registry (an earlier manager still alive) leaves it first: it is in one only.
    if (EntityManager* other = entity->m_registry.Get()) other->RemovedEntity(entity);
    const FactionEnum faction = entity->EntityData.Faction;
    Engine::Transform* transform = entity->transform();
    for (FactionEnum v : kAscending) {
        if (!Covers(faction, v)) continue;
        FactionList& list = m_lists[KeyIndex(v)];
        list.entities.push_back(entity);
        list.transforms.push_back(transform);
    }
    entity->m_registry = this;
    entity->m_registeredFaction = faction;
    entity->m_registrationOrder = m_nextRegistration++;
}

void EntityManager::RemovedEntity(Entity* entity) {
    if (!entity) return;
    // The lists the entity joined: those of its faction then, whatever it is now.
    const bool registeredHere = entity->m_registry.Get() == this;
    const FactionEnum faction = registeredHere ? entity->m_registeredFaction : entity->EntityData.Faction;
    for (FactionEnum v : kAscending) {
        if (!Covers(faction, v)) continue;
        FactionList& list = m_lists[KeyIndex(v)];
        auto it = std::find(list.entities.begin(), list.entities.end(), entity);
        if (it == list.entities.end()) continue;
        list.transforms.erase(list.transforms.begin() + (it - list.entities.begin()));
        list.entities.erase(it);
    }
    if (registeredHere) {
        entity->m_registry = nullptr;
        entity->m_registeredFaction = FactionEnum::None;
        entity->m_registrationOrder = 0;
    }
}

const std::vector<Entity*>& EntityManager::GetFilteredEntities(FactionEnum filter) const {
    const int index = KeyIndex(filter);
    if (index < 0)
        throw std::out_of_range("EntityManager has no list for the factions " +
                                std::to_string(static_cast<int>(filter)) +
                                " (the lists are All, Ally, Enemy, Neutral and None)");
    return m_lists[index].entities;
}

std::vector<Engine::Vector2> EntityManager::AllEntityPositions() const {
    std::vector<Engine::Vector2> positions;
    for (Entity* entity : m_lists[KeyIndex(FactionEnum::All)].entities)
        positions.push_back(entity->EntityFW2DPosition());
    return positions;
}

std::vector<Engine::Vector3> EntityManager::AllEntityWorldPositions() const {
    std::vector<Engine::Vector3> positions;
    for (Entity* entity : m_lists[KeyIndex(FactionEnum::All)].entities)
        positions.push_back(entity->EntityWorldPosition());
    return positions;
}

void EntityManager::Forget() {
    // Every registered entity is in the None list.
    for (Entity* entity : m_lists[KeyIndex(FactionEnum::None)].entities) {
        entity->m_registry = nullptr;
        entity->m_registeredFaction = FactionEnum::None;
        entity->m_registrationOrder = 0;
    }
    for (FactionList& list : m_lists) {
        list.entities.clear();
        list.transforms.clear();
    }
}

} // namespace Tallowmere::EntityNamespace
