#pragma once
// One animated value of a clip: a curve over clip time bound to a property of an object below the
// animator. Owned by its clip.
//   path      names below the animator's object separated by "/" ("Arm/Hand"); empty for the object itself
//   type      "Transform", "GameObject" or a component type registered with AnimatedPropertyRegistry
//   property  Transform: localPosition.x|y|z, localRotation.x|y|z (Euler degrees; localEulerAngles.* is
//             the same), localScale.x|y|z. GameObject: active (above 0.5 is active). Registered types: a
//             float property by its name ("alpha"), a colour property by channel ("color.r", ".g", ".b",
//             ".a").

#include "engine/core/Curve.h"

#include <string>

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

struct AnimationCurveBinding {
    std::string path;
    std::string type;
    std::string property;
    Curve curve;

    static void Reflect(TypeBuilder<AnimationCurveBinding>& t);
};

} // namespace Tallowmere::Engine
