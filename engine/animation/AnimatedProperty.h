#pragma once
// A float or colour property of a component type that clips may animate, with the way to find the
// component on an object and to read and write the value. Made by AnimatedPropertyRegistry, which owns it.

#include "engine/core/MathTypes.h"

#include <functional>
#include <string>

namespace Tallowmere::Engine {

class Component;
class GameObject;

enum class AnimatedPropertyKind { Float, Color };

struct AnimatedProperty {
    std::string typeName; // "CanvasGroup"
    std::string property; // "alpha"
    AnimatedPropertyKind kind = AnimatedPropertyKind::Float;
    // The first component of the type on the object, or null.
    std::function<Component*(GameObject&)> find;
    std::function<float(Component&)> getFloat;
    std::function<void(Component&, float)> setFloat;
    std::function<Color(Component&)> getColor;
    std::function<void(Component&, const Color&)> setColor;
};

} // namespace Tallowmere::Engine
