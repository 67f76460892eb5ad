#include "engine/animation/AnimatorCondition.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Engine {

void AnimatorCondition::Reflect(TypeBuilder<AnimatorCondition>& t) {
    t.Field("mode", &AnimatorCondition::mode);
    t.Field("parameter", &AnimatorCondition::parameter).Required();
    t.Field("threshold", &AnimatorCondition::threshold);
}

} // namespace Tallowmere::Engine
