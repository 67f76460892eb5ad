#pragma once

#include "engine/core/Component.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Samples::Runner {

// Marks something on the track the runner must jump over, at its near edge: the start of a gap, or the
// front of an obstacle (an obstacle's own collider ends the run on contact: `isObstacle`). Level data for
// whoever reads the track ahead, such as the bot; a hazard the track clears by other means (a gap behind
// a jump pad) has no marker.
class RunnerHazard final : public Engine::Component {
public:
    // A solid thing that ends the run when hit, rather than a hole to fall into.
    bool isObstacle = false;
    // How long it is along the run, in world units.
    float length = 1.0f;

    static void Reflect(Engine::TypeBuilder<RunnerHazard>& t);
};

} // namespace Tallowmere::Samples::Runner
