#pragma once
// A headless world for entity tests: frames of 0.02 s with one physics step each, a registry, and
// entities built the way content builds them (every companion on the object before it comes to life).

#include "framework/Entity/Entity.h"
#include "framework/Entity/EntityManager.h"
#include "framework/Entity/Hits/EntityHittable.h"
#include "framework/Entity/Movement/EntityMovement.h"
#include "framework/Entity/Movement/Knockback.h"
#include "framework/Entity/StatusEffects/EntityStatusHandler.h"
#include "framework/ModifierSystem/ModifierHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "tests/support/WorldFixture.h"

#include <string>
#include <vector>

namespace Tallowmere::Testing {

class EntityFixture : public WorldFixture {
protected:
    using FactionEnum = EntityNamespace::FactionEnum;

    EntityFixture() {
        Engine::Physics2D::ResetSettings();
        host->SetFixedDelta(0.02);
        registry = Create("Entities")->AddComponent<EntityNamespace::EntityManager>();
    }
    ~EntityFixture() override { Engine::Physics2D::ResetSettings(); }

    // An entity with a modifier handler, a status handler, a hittable and a movement (speed 2 under the
    // type "Speed" and tag "Move"). It registers at its first frame: Step() after spawning.
    EntityNamespace::Entity* Spawn(const char* name, FactionEnum faction, Engine::Vector2 position = {0, 0},
                                   float health = 100.0f) {
        Engine::GameObject* g = Create(name, nullptr, false);
        g->transform()->SetPosition({position.x, position.y, 0.0f});
        g->AddComponent<ModifierSystem::ModifierHandler>();
        g->AddComponent<EntityNamespace::EntityStatusHandler>();
        g->AddComponent<EntityNamespace::EntityHittable>();
        g->AddComponent<EntityNamespace::Knockback>();
        g->AddComponent<EntityNamespace::EntityMovement>();
        auto* entity = g->AddComponent<EntityNamespace::Entity>();
        entity->EntityData.Faction = faction;
        entity->EntityData._health = health;
        entity->EntityData.HealthMax = health;
        entity->EntityData.DamageBase = 1.0f;
        entity->EntityData.MovementSpeedBase =
            ModifierSystem::ModifiableNumber(2.0f, "Speed", {"Move"}, false);
        g->SetActive(true);
        return entity;
    }

    // Names of the entities, in order.
    static std::vector<std::string> Names(const std::vector<EntityNamespace::Entity*>& entities) {
        std::vector<std::string> names;
        for (auto* e : entities)
            names.push_back(e->gameObject()->Name());
        return names;
    }
    static std::string NameOf(const EntityNamespace::Entity* e) {
        return e ? e->gameObject()->Name() : "none";
    }

    EntityNamespace::EntityManager* registry = nullptr;
};

} // namespace Tallowmere::Testing
