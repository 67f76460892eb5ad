#include "engine/animation/AnimatorControllerParameter.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Engine {

void AnimatorControllerParameter::Reflect(TypeBuilder<AnimatorControllerParameter>& t) {
    t.Field("name", &AnimatorControllerParameter::name).Required();
    t.Field("type", &AnimatorControllerParameter::type).Required();
    t.Field("defaultFloat", &AnimatorControllerParameter::defaultFloat);
    t.Field("defaultInt", &AnimatorControllerParameter::defaultInt);
    t.Field("defaultBool", &AnimatorControllerParameter::defaultBool);
}

} // namespace Tallowmere::Engine
