#include "engine/animation/AnimatorStateTransition.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Engine {

void AnimatorStateTransition::Reflect(TypeBuilder<AnimatorStateTransition>& t) {
    t.Field("destination", &AnimatorStateTransition::destination).Required();
    t.Field("conditions", &AnimatorStateTransition::conditions);
    t.Field("hasExitTime", &AnimatorStateTransition::hasExitTime);
    t.Field("exitTime", &AnimatorStateTransition::exitTime);
    t.Field("hasFixedDuration", &AnimatorStateTransition::hasFixedDuration);
    t.Field("duration", &AnimatorStateTransition::duration);
    t.Field("offset", &AnimatorStateTransition::offset);
    t.Field("canTransitionToSelf", &AnimatorStateTransition::canTransitionToSelf);
}

} // namespace Tallowmere::Engine
