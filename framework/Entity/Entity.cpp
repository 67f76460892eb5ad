#include "framework/Entity/Entity.h"

#include "framework/Core/Helpers/DimensionConverter.h"
#include "framework/Entity/Casting/EntityCaster.h"
#include "framework/Entity/Controllers/EntityController.h"
#include "framework/Entity/EntityAffector.h"
#include "framework/Entity/EntityHistoryCollector.h"
#include "framework/Entity/EntityHittableHistoryCollector.h"
#include "framework/Entity/EntityManager.h"
#include "framework/Entity/Hits/EntityHittable.h"
#include "framework/Entity/Movement/EntityMovement.h"
#include "framework/Entity/StatusEffects/EntityStatusHandler.h"
#include "framework/ModifierSystem/ModifierHandler.h"
#include "framework/SkillSystem/Skills/Skill.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Transform.h"

namespace Tallowmere::EntityNamespace {

void Entity::Reflect(Engine::TypeBuilder<Entity>& t) {
    t.Field("EntityData", &Entity::EntityData);
}

Entity::~Entity() {
    // An entity whose destroy handler never ran (it was registered by hand before its creation) still
    // leaves the lists, so that no search reaches its released memory.
    if (EntityManager* registry = m_registry.Get()) registry->RemovedEntity(this);
}

Engine::Vector3 Entity::EntityWorldPosition() const {
    return transform()->Position();
}

Engine::Vector2 Entity::EntityFW2DPosition() const {
    return Core::DimensionConverter::ConvertToFW2D(transform()->Position());
}

Engine::Vector2 Entity::MoveDir() const {
    if (!EntityMovement) return Engine::Vector2(0.0f);
    const Engine::Vector3 desired = EntityMovement->DesiredMovement();
    return Engine::Vector2(desired.x, desired.y);
}

void Entity::Awake() {
    EntityController = GetComponent<EntityNamespace::EntityController>();
    EntityMovement = GetComponent<EntityNamespace::EntityMovement>();
    EntityCaster = GetComponent<EntityNamespace::EntityCaster>();
    EntityHittable = GetComponent<EntityNamespace::EntityHittable>();
    EntityStatusHandler = GetComponent<EntityNamespace::EntityStatusHandler>();
    ModifierHandler = GetComponent<ModifierSystem::ModifierHandler>();
    EntityAffector = GetComponent<EntityNamespace::EntityAffector>();
    EntityHistoryCollector = GetComponent<EntityNamespace::EntityHistoryCollector>();
    HittableHistoryCollector = GetComponent<EntityNamespace::EntityHittableHistoryCollector>();
    _transform = transform();
}

void Entity::Start() {
    Init();
}

void Entity::OnDestroy() {
    Terminate();
}

void Entity::Init() {
    if (EntityManager::I) EntityManager::I->CreatedEntity(this);
    if (!EntityCaster) return;
    for (Skill* skill : EntityCaster->GetTempSkillList()) {
        if (!skill) continue;
        skill->SkillEvents.OnSkillChannellingStarted.Add(this, &Entity::OnSkillChanneling);
        skill->SkillEvents.OnSkillChannellingEnded.Add(this, &Entity::OnSkillChannelingEnd);
        m_channelSkills.emplace_back(skill);
    }
}

void Entity::Terminate() {
    if (EntityManager* registry = m_registry.Get()) registry->RemovedEntity(this);
    for (const Engine::Ref<Skill>& ref : m_channelSkills) {
        if (Skill* skill = ref.Get()) {
            skill->SkillEvents.OnSkillChannellingStarted.Remove(this, &Entity::OnSkillChanneling);
            skill->SkillEvents.OnSkillChannellingEnded.Remove(this, &Entity::OnSkillChannelingEnd);
        }
    }
    m_channelSkills.clear();
}

void Entity::OnSkillChanneling(Skill*, const SkillEventArgs*) {
    if (EntityMovement) EntityMovement->DisableMovement();
}

void Entity::OnSkillChannelingEnd(Skill*, const SkillEventArgs*) {
    if (EntityMovement) EntityMovement->EnableMovement();
}

EntityManager* Entity::Registry() const {
    return m_registry.Get();
}

} // namespace Tallowmere::EntityNamespace
