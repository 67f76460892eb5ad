#include "samples/runner/RunnerSegment.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Samples::Runner {

void RunnerSegment::Reflect(Engine::TypeBuilder<RunnerSegment>& t) {
    t.Field("length", &RunnerSegment::length);
}

} // namespace Tallowmere::Samples::Runner
