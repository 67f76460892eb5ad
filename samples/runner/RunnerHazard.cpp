#include "samples/runner/RunnerHazard.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Samples::Runner {

void RunnerHazard::Reflect(Engine::TypeBuilder<RunnerHazard>& t) {
    t.Field("isObstacle", &RunnerHazard::isObstacle);
    t.Field("length", &RunnerHazard::length);
}

} // namespace Tallowmere::Samples::Runner
