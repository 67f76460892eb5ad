#include "engine/animation/AnimationCurveBinding.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Engine {

void AnimationCurveBinding::Reflect(TypeBuilder<AnimationCurveBinding>& t) {
    t.Field("path", &AnimationCurveBinding::path);
    t.Field("type", &AnimationCurveBinding::type).Required();
    t.Field("property", &AnimationCurveBinding::property).Required();
    t.Field("curve", &AnimationCurveBinding::curve).Required();
}

} // namespace Tallowmere::Engine
