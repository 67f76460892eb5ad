#pragma once

#include "framework/Entity/FactionEnum.h"
#include "framework/ModifierSystem/ModifiableNumber.h"

#include "engine/content/EventList.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::EntityNamespace {

// What an entity is, authored with it: its factions, health, damage factor and movement speed. Owned by
// the entity's Entity component. Health is authored as it starts (nothing fills it up to HealthMax), and
// every write of it raises OnHealthChanged with the new value.
struct EntityData {
    using FactionEnum = EntityNamespace::FactionEnum;

    // Raised after every write of Health, with the new value.
    Engine::EventList<float> OnHealthChanged;
    // Read when the entity joins the registry; the registry keeps the entity under the factions it
    // joined with (see EntityManager).
    FactionEnum Faction = FactionEnum::None;
    float _health = 0.0f;
    // The most healing can restore.
    float HealthMax = 0.0f;
    // The damage factor skill effects multiply their damage by.
    float DamageBase = 0.0f;
    // Evaluated against the entity's modifier handler by its movement on every move.
    ModifierSystem::ModifiableNumber MovementSpeedBase;

    float Health() const { return _health; }
    void SetHealth(float value) {
        _health = value;
        OnHealthChanged.Invoke(value);
    }
    // Health / HealthMax for a health bar. Without a maximum (HealthMax 0 or less) the bar is full (1)
    // while Health is at or above the maximum and empty (0) below it.
    float HealthRatio() const {
        if (HealthMax > 0.0f) return _health / HealthMax;
        return _health >= HealthMax ? 1.0f : 0.0f;
    }

    static void Reflect(Engine::TypeBuilder<EntityData>& t);
};

} // namespace Tallowmere::EntityNamespace
