#include "framework/Entity/Controllers/PlayerAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/content/TypeBuilder.h"

namespace Tallowmere::EntityNamespace {

void PlayerAnimation::Reflect(Engine::TypeBuilder<PlayerAnimation>& t) {
    t.Field("BodyVerticalFlag", &PlayerAnimation::BodyVerticalFlag);
    t.Field("BodyHorizontalFlag", &PlayerAnimation::BodyHorizontalFlag);
    t.Field("FeetVerticalFlag", &PlayerAnimation::FeetVerticalFlag);
    t.Field("FeetHorizontalFlag", &PlayerAnimation::FeetHorizontalFlag);
    t.Field("_animatorBody", &PlayerAnimation::_animatorBody);
    t.Field("_animatorFeet", &PlayerAnimation::_animatorFeet);
}

void PlayerAnimation::Update() {
    if (_animatorBody) {
        if (!BodyVerticalFlag.empty()) _animatorBody->SetFloat(BodyVerticalFlag, _lookVector.y);
        if (!BodyHorizontalFlag.empty()) _animatorBody->SetFloat(BodyHorizontalFlag, _lookVector.x);
    }
    if (_animatorFeet) {
        if (!FeetVerticalFlag.empty()) _animatorFeet->SetFloat(FeetVerticalFlag, _moveVector.y);
        if (!FeetHorizontalFlag.empty()) _animatorFeet->SetFloat(FeetHorizontalFlag, _moveVector.x);
    }
}

} // namespace Tallowmere::EntityNamespace
