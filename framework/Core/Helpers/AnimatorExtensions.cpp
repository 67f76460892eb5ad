#include "framework/Core/Helpers/AnimatorExtensions.h"

#include "engine/animation/Animator.h"

namespace Tallowmere::Core {

bool AnimatorExtensions::HasParameter(const Engine::Animator* animator, std::string_view paramName) {
    if (!animator) return false;
    for (const Engine::AnimatorControllerParameter& parameter : animator->Parameters())
        if (parameter.name == paramName) return true;
    return false;
}

} // namespace Tallowmere::Core
