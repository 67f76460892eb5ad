#include "engine/animation/AnimationEvent.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Engine {

void AnimationEvent::Reflect(TypeBuilder<AnimationEvent>& t) {
    t.Field("time", &AnimationEvent::time).Required();
    t.Field("functionName", &AnimationEvent::functionName).Required();
    t.Field("floatParameter", &AnimationEvent::floatParameter);
    t.Field("intParameter", &AnimationEvent::intParameter);
    t.Field("stringParameter", &AnimationEvent::stringParameter);
    t.Field("objectReferenceParameter", &AnimationEvent::objectReferenceParameter);
}

} // namespace Tallowmere::Engine
