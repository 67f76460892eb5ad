#pragma once
// A call that a clip makes at one of its times: the method named `functionName` of the components on the
// animator's object, with the argument the method takes (none, a float, an int, a string or the whole
// event). Stored by value inside its clip.

#include <string>

namespace Tallowmere::Engine {

struct AnimationEvent {
    float time = 0.0f; // seconds of clip time
    std::string functionName;
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string stringParameter;
};

} // namespace Tallowmere::Engine
