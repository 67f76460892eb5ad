#include "framework/Entity/Controllers/EntityController.h"

#include "framework/Entity/Casting/EntityCaster.h"
#include "framework/Entity/Entity.h"
#include "framework/Entity/Movement/EntityMovement.h"

#include "framework/SkillSystem/Skills/Skill.h"
#include "framework/SkillSystem/Targeting/SkillTargetHandler.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Log.h"

namespace Tallowmere::EntityNamespace {

void EntityController::Reflect(Engine::TypeBuilder<EntityController>& t) {
    t.Abstract();
}

void EntityController::Awake() {
    Entity = GetComponent<EntityNamespace::Entity>();
}

void EntityController::Update() {
    if (!Entity) return;
    if (EntityNamespace::Entity* target = Entity->MainTarget.Get())
        Entity->MainTargetLastPos = target->EntityWorldPosition();
}

void EntityController::RequestExecuteSkill(Skill* skill, const InternalSkillTargetPayload& payload) {
    EntityCaster* caster = Entity ? Entity->EntityCaster.Get() : nullptr;
    if (!caster || !skill) return;
    Skill* own = caster->GetSkill(skill);
    if (!own) own = skill;
    if (caster->CanCast(own)) caster->TryCast(own, payload);
}

Skill* EntityController::CheckSkillRequest(Skill* skill) {
    EntityCaster* caster = Entity ? Entity->EntityCaster.Get() : nullptr;
    if (!caster) {
        Engine::Log::Warning("Null caster tried to execute skill cast", this);
        return nullptr;
    }
    Skill* own = caster->GetSkill(skill);
    if (!own) {
        Engine::Log::Warning("Null skill tried to execute skill cast", this);
        return nullptr;
    }
    return caster->CanCast(own) ? own : nullptr;
}

bool EntityController::TargetAndRequestSkill(Skill* skill) {
    if (!skill) return false;
    InternalSkillTargetPayload payload;
    if (!SkillTargetHandler::HandleSkillTarget(Entity.Get(), skill, payload)) return false;
    RequestExecuteSkill(skill, payload);
    return true;
}

void EntityController::Move(Engine::Vector3 direction, float deltaTime) {
    Entity->EntityMovement->TryMove(direction, deltaTime);
}

} // namespace Tallowmere::EntityNamespace
