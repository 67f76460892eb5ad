#include "framework/Entity/Controllers/PlayerControllerOstrand.h"

#include "framework/Entity/Casting/EntityCaster.h"
#include "framework/Entity/Controllers/ClosestLivingEntity.h"
#include "framework/Entity/Controllers/PlayerAnimation.h"
#include "framework/Entity/Entity.h"
#include "framework/SkillSystem/Skills/Skill.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/render/SpriteRenderer.h"

namespace Tallowmere::EntityNamespace {

void PlayerControllerOstrand::Reflect(Engine::TypeBuilder<PlayerControllerOstrand>& t) {
    t.Field("_autoAttackSkill", &PlayerControllerOstrand::_autoAttackSkill);
    t.Field("_temporarySkillOnQPressed", &PlayerControllerOstrand::_temporarySkillOnQPressed);
    t.Field("_temporarySkillOnEPressed", &PlayerControllerOstrand::_temporarySkillOnEPressed);
    ReflectSkillSets(t);
    t.Field("_mainTargetIndicatorTransform", &PlayerControllerOstrand::_mainTargetIndicatorTransform);
    t.Field("_indicatorFollowSpeed", &PlayerControllerOstrand::_indicatorFollowSpeed);
    t.Field("_mainTargetMaxDistance", &PlayerControllerOstrand::_mainTargetMaxDistance);
}

EntityCaster* PlayerControllerOstrand::SkillSetCaster() const {
    return Entity ? Entity->EntityCaster.Get() : nullptr;
}

void PlayerControllerOstrand::Start() {
    StartSkillSets();
    if (_mainTargetIndicatorTransform)
        _mainTargetIndicatorSpriteRenderer =
            _mainTargetIndicatorTransform->gameObject()->GetComponent<Engine::SpriteRenderer>();
    _playerAnimations = GetComponent<PlayerAnimation>();
}

void PlayerControllerOstrand::ChooseMainTarget() {
    Entity->MainTarget = ClosestLivingEntity(Entity->EntityFW2DPosition(), FactionEnum::Enemy);
}

void PlayerControllerOstrand::RequestExecuteSkill(Skill* skill, const InternalSkillTargetPayload& payload) {
    if (Skill* own = CheckSkillRequest(skill)) Entity->EntityCaster->TryCast(own, payload);
}

void PlayerControllerOstrand::CheckAndExecuteSkill(Skill* skill) {
    if (!skill) return;
    TargetAndRequestSkill(skill);
}

void PlayerControllerOstrand::Update() {
    EntityController::Update();
    CountDownSkillSetSwap(Engine::Time::DeltaTime());
    if (!Entity) return;
    // A target killed since is given up like one that is gone.
    if (!Entity->MainTarget || Entity->MainTarget->EntityData.Health() < 0.0f) ChooseMainTarget();
    if (EntityNamespace::Entity* target = Entity->MainTarget.Get()) {
        Entity->MainTargetLastPos = target->EntityWorldPosition();
        const Engine::Vector2 diff = target->EntityFW2DPosition() - Entity->EntityFW2DPosition();
        if (_playerAnimations) _playerAnimations->SetLookVec(diff);
        if (Engine::Vec::Magnitude(diff) > _mainTargetMaxDistance) ChooseMainTarget();
    }
    if (_mainTargetIndicatorTransform) {
        _mainTargetIndicatorTransform->SetPosition(Entity->MainTargetLastPos);
        if (_mainTargetIndicatorSpriteRenderer)
            _mainTargetIndicatorSpriteRenderer->SetEnabled(Entity->MainTarget.Get() != nullptr);
    }
    if (Engine::Input::GetKeyDown(Engine::Key::Q)) CheckAndExecuteSkill(_temporarySkillOnQPressed.Get());
    if (Engine::Input::GetKeyDown(Engine::Key::E)) CheckAndExecuteSkill(_temporarySkillOnEPressed.Get());
    CheckAndExecuteSkill(_autoAttackSkill.Get());
    for (const Engine::Ref<Skill>& skill : ActiveSkillSet().AutoSkills)
        CheckAndExecuteSkill(skill.Get());
}

} // namespace Tallowmere::EntityNamespace
