#include "framework/Entity/Controllers/PlayerControllerOstrand.h"

#include "framework/Entity/Controllers/PlayerAnimation.h"
#include "framework/Entity/Entity.h"
#include "framework/Entity/EntityFindService.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/render/SpriteRenderer.h"

namespace Tallowmere::EntityNamespace {

void PlayerControllerOstrand::Reflect(Engine::TypeBuilder<PlayerControllerOstrand>& t) {
    t.Field("_swapCdMax", &PlayerControllerOstrand::_swapCdMax);
    t.Field("_skillSetIndex", &PlayerControllerOstrand::_skillSetIndex);
    t.Field("_mainTargetIndicatorTransform", &PlayerControllerOstrand::_mainTargetIndicatorTransform);
    t.Field("_indicatorFollowSpeed", &PlayerControllerOstrand::_indicatorFollowSpeed);
    t.Field("_mainTargetMaxDistance", &PlayerControllerOstrand::_mainTargetMaxDistance);
}

void PlayerControllerOstrand::Start() {
    if (_mainTargetIndicatorTransform)
        _mainTargetIndicatorSpriteRenderer = _mainTargetIndicatorTransform->gameObject()->GetComponent<Engine::SpriteRenderer>();
    _playerAnimations = GetComponent<PlayerAnimation>();
}

void PlayerControllerOstrand::ChooseMainTarget() {
    Entity->MainTarget = EntityFindService::GetClosestEntity(Entity->EntityFW2DPosition(), FactionEnum::Enemy);
}

void PlayerControllerOstrand::Update() {
    EntityController::Update();
    _swapCd -= Engine::Time::DeltaTime();
    if (!Entity) return;
    if (!Entity->MainTarget) ChooseMainTarget();
    if (EntityNamespace::Entity* target = Entity->MainTarget.Get()) {
        Entity->MainTargetLastPos = target->EntityWorldPosition();
        const Engine::Vector2 diff = target->EntityFW2DPosition() - Entity->EntityFW2DPosition();
        if (_playerAnimations) _playerAnimations->SetLookVec(diff);
        if (Engine::Vec::Magnitude(diff) > _mainTargetMaxDistance) ChooseMainTarget();
    }
    if (_mainTargetIndicatorTransform) {
        _mainTargetIndicatorTransform->SetPosition(Entity->MainTargetLastPos);
        if (_mainTargetIndicatorSpriteRenderer) _mainTargetIndicatorSpriteRenderer->SetEnabled(Entity->MainTarget.Get() != nullptr);
    }
}

} // namespace Tallowmere::EntityNamespace
