#include "samples/runner/RunnerCoin.h"

#include "samples/runner/RunnerGameManager.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"

namespace Tallowmere::Samples::Runner {

void RunnerCoin::Reflect(Engine::TypeBuilder<RunnerCoin>& t) {
    t.Field("value", &RunnerCoin::value);
}

void RunnerCoin::Interact() {
    // Only a run collects: a coin touched on the start screen or after the decision stays.
    RunnerGameManager* manager = RunnerGameManager::Current();
    if (m_collected || !manager || manager->CurrentRunState() != Core::RunState::InRun) return;
    m_collected = true;
    manager->AddRunCoins(value);
    gameObject()->SetActive(false);
}

} // namespace Tallowmere::Samples::Runner
