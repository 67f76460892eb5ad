#pragma once

#include "engine/core/Component.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Samples::Runner {

// A solid thing on the track: a runner that touches its collider (on this object or below it) crashes
// and loses the level.
class RunnerObstacle final : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<RunnerObstacle>& t);
};

} // namespace Tallowmere::Samples::Runner
