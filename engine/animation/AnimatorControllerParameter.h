#pragma once
// A parameter of an animator controller: its name (and the hash of it), its kind and its default value.
// Each animator keeps its own values, starting from these defaults.

#include <cstdint>
#include <string>

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

const char* AnimatorControllerParameterTypeName(AnimatorControllerParameterType type);

struct AnimatorControllerParameter {
    std::string name;
    uint32_t nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false; // bools; triggers always start unset

    static void Reflect(TypeBuilder<AnimatorControllerParameter>& t);
};

} // namespace Tallowmere::Engine
