#include "samples/runner/RunnerObstacle.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Samples::Runner {

void RunnerObstacle::Reflect(Engine::TypeBuilder<RunnerObstacle>&) {}

} // namespace Tallowmere::Samples::Runner
