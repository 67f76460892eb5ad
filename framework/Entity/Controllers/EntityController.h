#pragma once

#include "framework/SkillSystem/InternalSkillTargetPayload.h"

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::EntityNamespace {

class Entity;
class Skill;

// The base of what decides for an entity: where it moves and, in the controllers built on it, when it
// casts. Each frame it records where the entity's main target stands (Entity::MainTargetLastPos).
//
// A cast is asked for in two steps: the target payload (SkillTargetHandler), then the request, which
// casts through the entity's caster when the caster can:
//
//     TargetAndRequestSkill(skill);                    // payload, then RequestExecuteSkill
//     if (Skill* own = CheckSkillRequest(skill))       // a controller's own request: warnings, CanCast
//         Entity->EntityCaster->TryCast(own, payload);
class EntityController : public Engine::Component {
public:
    // The entity on the same object, found at creation.
    Engine::Ref<EntityNamespace::Entity> Entity;

    void Awake() override;
    void Update() override;

    // Casts the skill at the payload when the entity has a caster and it can cast the skill now (the
    // caster's own copy when the skill is an asset it copied).
    virtual void RequestExecuteSkill(Skill* skill, const InternalSkillTargetPayload& payload);
    // Asks the entity's movement to move along `direction` (EntityMovement::TryMove).
    virtual void Move(Engine::Vector3 direction, float deltaTime);

    static void Reflect(Engine::TypeBuilder<EntityController>& t);

protected:
    EntityController() = default;

    // The checks of a controller's cast request: without a caster it warns "Null caster tried to execute
    // skill cast", when the caster holds neither the skill nor a copy of it "Null skill tried to execute
    // skill cast", and answers null; otherwise the skill the caster casts for it, when it can cast it now,
    // else null.
    Skill* CheckSkillRequest(Skill* skill);
    // Builds the skill's payload from this entity (SkillTargetHandler::HandleSkillTarget) and, when that
    // allows a cast, calls RequestExecuteSkill with it. Whether the request was made; false for an
    // absent skill.
    bool TargetAndRequestSkill(Skill* skill);
};

} // namespace Tallowmere::EntityNamespace
