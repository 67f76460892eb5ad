#pragma once

#include <string_view>

namespace Tallowmere::Engine {
class Animator;
}

namespace Tallowmere::Core {

// Questions about animators that the engine's API does not answer in one call.
class AnimatorExtensions {
public:
    // Whether the animator's controller has a parameter named exactly paramName (case counts). False
    // for an absent animator or one without a controller.
    static bool HasParameter(const Engine::Animator* animator, std::string_view paramName);
};

} // namespace Tallowmere::Core
