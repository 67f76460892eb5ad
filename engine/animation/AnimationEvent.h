#pragma once
// A call that a clip makes at one of its times: the method named `functionName` of the components on the
// animator's object, with the argument the method takes. Methods registered for content (TypeBuilder::
// Method) get the parameter of their kind: floatParameter, intParameter (a bool: intParameter != 0),
// stringParameter or objectReferenceParameter; methods of AnimationEventRegistry may also take the whole
// event. Stored by value inside its clip.

#include "engine/core/Object.h"

#include <string>

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

struct AnimationEvent {
    float time = 0.0f; // seconds of clip time
    std::string functionName;
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string stringParameter;
    // An object the method takes (in content, usually a data asset: "effects/spark.json").
    Ref<Object> objectReferenceParameter;

    static void Reflect(TypeBuilder<AnimationEvent>& t);
};

} // namespace Tallowmere::Engine
