#include "engine/animation/AnimatorState.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Engine {

void AnimatorState::Reflect(TypeBuilder<AnimatorState>& t) {
    t.Field("name", &AnimatorState::name).Required();
    t.Field("clip", &AnimatorState::clip);
    t.Field("speed", &AnimatorState::speed);
    t.Field("speedParameter", &AnimatorState::speedParameter);
    t.Field("transitions", &AnimatorState::transitions);
}

} // namespace Tallowmere::Engine
