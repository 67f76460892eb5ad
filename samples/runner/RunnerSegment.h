#pragma once

#include "engine/core/Component.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Samples::Runner {

// The root of a segment template: one piece of a runner track, `length` world units along the run
// (world +z) from its own origin. A level lays its segments end to end.
class RunnerSegment final : public Engine::Component {
public:
    float length = 10.0f;

    static void Reflect(Engine::TypeBuilder<RunnerSegment>& t);
};

} // namespace Tallowmere::Samples::Runner
