#include "samples/runner/FinishLine.h"

#include "samples/runner/RunnerGameManager.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Samples::Runner {

void FinishLine::Reflect(Engine::TypeBuilder<FinishLine>&) {}

void FinishLine::Interact() {
    if (RunnerGameManager* manager = RunnerGameManager::Current()) manager->FinishLevel(true);
}

} // namespace Tallowmere::Samples::Runner
