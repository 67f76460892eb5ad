#include "framework/Entity/Controllers/Default8WayAnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/content/TypeBuilder.h"

namespace Tallowmere::EntityNamespace {

void Default8WayAnimationController::Reflect(Engine::TypeBuilder<Default8WayAnimationController>& t) {
    t.Field("VerticalFlag", &Default8WayAnimationController::VerticalFlag);
    t.Field("HorizontalFlag", &Default8WayAnimationController::HorizontalFlag);
    t.Field("_animators", &Default8WayAnimationController::_animators);
}

void Default8WayAnimationController::Update() {
    for (const Engine::Ref<Engine::Animator>& animator : _animators) {
        if (!animator) continue;
        if (!VerticalFlag.empty()) animator->SetFloat(VerticalFlag, _moveVector.y);
        if (!HorizontalFlag.empty()) animator->SetFloat(HorizontalFlag, _moveVector.x);
    }
}

} // namespace Tallowmere::EntityNamespace
