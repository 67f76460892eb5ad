#pragma once
// The animation library's types for content: the Animator component, the AnimatorController and
// AnimationClip data assets, their records (parameters, states, transitions, conditions, curves, events)
// and enumerations. Call once at start-up, before loading content (docs/animation.md lists the fields).

namespace Tallowmere::Engine {

class TypeRegistry;

void RegisterAnimationTypes(TypeRegistry& types);

} // namespace Tallowmere::Engine
