#pragma once

#include "engine/core/Component.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// A sample listener for the two OnAmountChanged events: bind either handler in a scene to see every new
// amount in the information log.
class Listener : public Engine::Component {
public:
    void ValueChange(int value);
    void FloatValueChange(float value);

    static void Reflect(Engine::TypeBuilder<Listener>& t);
};

} // namespace Tallowmere::Core
