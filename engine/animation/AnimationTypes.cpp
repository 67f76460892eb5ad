/*
 * Describes the animation types to the content system, so that assets can be read by field name
 * and methods called by name. The Reflect functions cover the three classes and go through their
 * setters where a value needs checking or further work. RegisterAnimationTypes registers the
 * enums, then the plain structs with their fields given in place, then the three classes. The
 * quoted names are the ones used in authored content, so changing one breaks the assets that use
 * it.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/AnimatedFields.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AssetPtr.h"
#include "engine/content/DataAsset.h"
#include "engine/content/TypeRegistry.h"

namespace Tallowmere::Engine {

void Animator::Reflect(TypeBuilder<Animator>& t) {
    t.Property("controller", &Animator::ControllerAsset, &Animator::SetController);
    AnimatedFields::Field(t, "speed", &Animator::speed);
    t.Field("updateMode", &Animator::updateMode);
    t.Field("keepStateOnDisable", &Animator::keepStateOnDisable);
    // These names can also be called by a clip's events: Dispatch looks up content methods on the
    // components of the animator's object, and the animator is one of them. An event with
    // functionName "Rebind" thus reaches Animator::Rebind.
    t.Method("SetTrigger", &Animator::SetTriggerNamed);
    t.Method("ResetTrigger", &Animator::ResetTriggerNamed);
    t.Method("Play", &Animator::PlayState);
    t.Method("Rebind", &Animator::Rebind);
}

void AnimatorController::Reflect(TypeBuilder<AnimatorController>& t) {
    // In this order: states name parameters, transitions name states.
    t.Property("parameters", &AnimatorController::Parameters, &AnimatorController::SetParameters);
    t.Property("states", &AnimatorController::States, &AnimatorController::SetStates);
    t.Property("anyStateTransitions", &AnimatorController::AnyStateTransitions,
               &AnimatorController::SetAnyStateTransitions);
    // Last for the same reason: the default state is given by name and has to be among the states
    // already set.
    t.Property("defaultState", &AnimatorController::DefaultStateName,
               &AnimatorController::SetDefaultStateName);
}

void AnimationClip::Reflect(TypeBuilder<AnimationClip>& t) {
    // Set through SetCurves and not as a plain field, so duplicates and empty curves are dropped
    // by the clip's own rules.
    t.Property("curves", &AnimationClip::Curves, &AnimationClip::SetCurves);
    t.Property("events", &AnimationClip::Events, &AnimationClip::SetEvents);
    // Reads the length as set and not Length(). For a clip with its last key at 0.25 and no length
    // set, this gives -1 where Length() gives 0.25; storing 0.25 would fix the length and later
    // keys would no longer extend it.
    t.Property("length", &AnimationClip::ExplicitLength, &AnimationClip::SetLength);
    t.Property("looping", &AnimationClip::IsLooping, &AnimationClip::SetLooping);
}

void RegisterAnimationTypes(TypeRegistry& types) {
    // Content writes enum values by these strings, so a new enumerator needs an entry here before
    // an asset can use it.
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

    types.Register<AnimatorControllerParameter>(
        "AnimatorControllerParameter", [](TypeBuilder<AnimatorControllerParameter>& t) {
            // A parameter must state its name and type; the three defaults may be left out, and
            // the type tells which one is meant.
            t.Field("name", &AnimatorControllerParameter::name).Required();
            t.Field("type", &AnimatorControllerParameter::type).Required();
            t.Field("defaultFloat", &AnimatorControllerParameter::defaultFloat);
            t.Field("defaultInt", &AnimatorControllerParameter::defaultInt);
            t.Field("defaultBool", &AnimatorControllerParameter::defaultBool);
        });
    types.Register<AnimatorCondition>("AnimatorCondition", [](TypeBuilder<AnimatorCondition>& t) {
        t.Field("mode", &AnimatorCondition::mode);
        // The parameter is named by string, which is why a controller sets its parameters before
        // its states.
        t.Field("parameter", &AnimatorCondition::parameter).Required();
        t.Field("threshold", &AnimatorCondition::threshold);
    });
    types.Register<AnimatorStateTransition>(
        "AnimatorStateTransition", [](TypeBuilder<AnimatorStateTransition>& t) {
            // Only the destination is required, so {"destination": "Idle"} is a complete
            // transition as far as the fields go.
            t.Field("destination", &AnimatorStateTransition::destination).Required();
            t.Field("conditions", &AnimatorStateTransition::conditions);
            t.Field("hasExitTime", &AnimatorStateTransition::hasExitTime);
            t.Field("exitTime", &AnimatorStateTransition::exitTime);
            t.Field("hasFixedDuration", &AnimatorStateTransition::hasFixedDuration);
            t.Field("duration", &AnimatorStateTransition::duration);
            t.Field("offset", &AnimatorStateTransition::offset);
            t.Field("canTransitionToSelf", &AnimatorStateTransition::canTransitionToSelf);
        });
    types.Register<AnimatorState>("AnimatorState", [](TypeBuilder<AnimatorState>& t) {
        t.Field("name", &AnimatorState::name).Required();
        // Optional, as are all fields but the name: a state can be authored without a clip.
        t.Field("clip", &AnimatorState::clip);
        t.Field("speed", &AnimatorState::speed);
        t.Field("speedParameter", &AnimatorState::speedParameter);
        t.Field("transitions", &AnimatorState::transitions);
    });
    types.Register<AnimationCurveBinding>("AnimationCurveBinding", [](TypeBuilder<AnimationCurveBinding>& t) {
        // Not required, since an empty path is meaningful: it binds the curve to the animator's
        // own object.
        t.Field("path", &AnimationCurveBinding::path);
        t.Field("type", &AnimationCurveBinding::type).Required();
        t.Field("property", &AnimationCurveBinding::property).Required();
        t.Field("curve", &AnimationCurveBinding::curve).Required();
    });
    types.Register<AnimationEvent>("AnimationEvent", [](TypeBuilder<AnimationEvent>& t) {
        // Required asks for the field to be there; the value itself, such as a negative time or an
        // empty name, is checked by SetEvents when the clip receives its list.
        t.Field("time", &AnimationEvent::time).Required();
        t.Field("functionName", &AnimationEvent::functionName).Required();
        t.Field("floatParameter", &AnimationEvent::floatParameter);
        // Serves bool methods too: ArgumentFor passes true for any value but 0.
        t.Field("intParameter", &AnimationEvent::intParameter);
        t.Field("stringParameter", &AnimationEvent::stringParameter);
        t.Field("objectReferenceParameter", &AnimationEvent::objectReferenceParameter);
    });

    // The second type is the base class. No function is passed, as each of these classes has its
    // own static Reflect above.
    types.Register<AnimationClip, DataAsset>();
    types.Register<AnimatorController, DataAsset>();
    types.Register<Animator, Component>();
}

} // namespace Tallowmere::Engine
