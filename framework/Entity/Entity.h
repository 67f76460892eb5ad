#pragma once

#include "framework/Entity/EntityData.h"
#include "framework/SkillSystem/SkillEvents.h"

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
class Transform;
} // namespace Tallowmere::Engine

namespace Tallowmere::ModifierSystem {
class ModifierHandler;
}

namespace Tallowmere::EntityNamespace {

class EntityAffector;
class EntityCaster;
class EntityController;
class EntityHistoryCollector;
class EntityHittable;
class EntityHittableHistoryCollector;
class EntityManager;
class EntityMovement;
class EntityStatusHandler;
class Skill;

// The hub of an entity: a scene object that takes part in the entity framework (a player, an enemy, a
// turret). It carries the entity's data and finds its companion components on its own object when it is
// created (each may be absent): the controller that decides, the movement, the caster of skills, the
// hittable that takes hits, the status handler, the modifier handler its numbers are evaluated against.
// Build an entity's object inactive (or add Entity last) so that the companions are there at creation:
//
//     GameObject* goblin = GameObject::Create("Goblin", level, false);
//     goblin->AddComponent<ModifierHandler>();
//     goblin->AddComponent<EntityStatusHandler>();
//     goblin->AddComponent<EntityHittable>();
//     goblin->AddComponent<Entity>()->EntityData.Faction = FactionEnum::Enemy;
//     goblin->SetActive(true);
//
// From its first frame to its destruction the entity is registered with the EntityManager (when there is
// one), so that searches find it (EntityFindService). From its first frame an entity with a caster also
// holds a movement lock while one of its caster's skills channels (the skills the caster holds then).
class Entity : public Engine::Component {
public:
    EntityNamespace::EntityData EntityData;
    // The entity the controller aims at, and where it was last seen (world position).
    Engine::Ref<Entity> MainTarget;
    Engine::Vector3 MainTargetLastPos{0.0f};

    // Companions on the same object, found at creation.
    Engine::Ref<EntityNamespace::EntityController> EntityController;
    Engine::Ref<EntityNamespace::EntityMovement> EntityMovement;
    Engine::Ref<EntityNamespace::EntityCaster> EntityCaster;
    Engine::Ref<EntityNamespace::EntityHittable> EntityHittable;
    Engine::Ref<EntityNamespace::EntityStatusHandler> EntityStatusHandler;
    Engine::Ref<ModifierSystem::ModifierHandler> ModifierHandler;
    Engine::Ref<EntityNamespace::EntityAffector> EntityAffector;
    Engine::Ref<EntityNamespace::EntityHistoryCollector> EntityHistoryCollector;
    Engine::Ref<EntityNamespace::EntityHittableHistoryCollector> HittableHistoryCollector;

    ~Entity() override;

    // The world position of the entity's object, and the same on the gameplay plane.
    Engine::Vector3 EntityWorldPosition() const;
    Engine::Vector2 EntityFW2DPosition() const;
    // The x and y of the movement's last requested direction; zero without a movement.
    Engine::Vector2 MoveDir() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Joins the registry of the EntityManager, when there is one.
    virtual void Init();
    // Leaves the registry it joined, if that is still there, and stops listening to its skills' channels.
    virtual void Terminate();
    // A skill of the caster started or ended a channel: take or release a movement lock.
    virtual void OnSkillChanneling(Skill* sender, const SkillEventArgs* args);
    virtual void OnSkillChannelingEnd(Skill* sender, const SkillEventArgs* args);

    // The registry this entity is in, if any, and the factions it joined under.
    EntityManager* Registry() const;
    FactionEnum RegisteredFaction() const { return m_registeredFaction; }

    static void Reflect(Engine::TypeBuilder<Entity>& t);

protected:
    Engine::Transform* _transform = nullptr;

private:
    friend class EntityManager;
    Engine::Ref<EntityManager> m_registry;
    FactionEnum m_registeredFaction = FactionEnum::None;
    // Registration order, so that searches over several faction lists keep ties to the earliest.
    uint64_t m_registrationOrder = 0;
    // The skills whose channel events this entity listens to.
    std::vector<Engine::Ref<Skill>> m_channelSkills;
};

} // namespace Tallowmere::EntityNamespace
