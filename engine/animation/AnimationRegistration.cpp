#include "engine/animation/AnimationRegistration.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/DataAsset.h"
#include "engine/content/TypeRegistry.h"

namespace Tallowmere::Engine {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.RegisterEnum<AnimatorUpdateMode>(
        "AnimatorUpdateMode",
        {{"Normal", AnimatorUpdateMode::Normal}, {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}});
    types.RegisterEnum<AnimatorControllerParameterType>(
        "AnimatorControllerParameterType", {{"Float", AnimatorControllerParameterType::Float},
                                            {"Int", AnimatorControllerParameterType::Int},
                                            {"Bool", AnimatorControllerParameterType::Bool},
                                            {"Trigger", AnimatorControllerParameterType::Trigger}});
    types.RegisterEnum<AnimatorConditionMode>("AnimatorConditionMode",
                                              {{"If", AnimatorConditionMode::If},
                                               {"IfNot", AnimatorConditionMode::IfNot},
                                               {"Greater", AnimatorConditionMode::Greater},
                                               {"Less", AnimatorConditionMode::Less},
                                               {"Equals", AnimatorConditionMode::Equals},
                                               {"NotEqual", AnimatorConditionMode::NotEqual}});

    types.Register<AnimatorControllerParameter>();
    types.Register<AnimatorCondition>();
    types.Register<AnimatorStateTransition>();
    types.Register<AnimatorState>();
    types.Register<AnimationCurveBinding>();
    types.Register<AnimationEvent>();

    types.Register<AnimationClip, DataAsset>();
    types.Register<AnimatorController, DataAsset>();
    types.Register<Animator, Component>();
}

} // namespace Tallowmere::Engine
