#include "framework/Core/IRunState.h"

#include "framework/Core/GameManagerBase.h"

namespace Tallowmere::Core {

std::optional<RunState> IRunState::OfGameManager() {
    GameManagerBase* manager = GameManagerBase::I.Get();
    if (!manager) return std::nullopt;
    if (const auto* state = dynamic_cast<const IRunState*>(manager)) return state->CurrentRunState();
    return std::nullopt;
}

} // namespace Tallowmere::Core
