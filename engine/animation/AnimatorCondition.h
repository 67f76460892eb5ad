#pragma once
// One condition of a transition. If / IfNot test a bool or a trigger; Greater / Less compare a float or an
// int with the threshold; Equals / NotEqual compare an int with it. Owned by its transition.

#include <string>

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

const char* AnimatorConditionModeName(AnimatorConditionMode mode);

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
    // Filled in when the transition is added to a controller.
    int parameterIndex = -1;

    static void Reflect(TypeBuilder<AnimatorCondition>& t);
};

} // namespace Tallowmere::Engine
