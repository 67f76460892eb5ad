#pragma once
// The run state a game manager keeps, as the framework's kits read it: waiting on its start screen
// (Initialized), playing (InRun), or decided and about to show its result (RunEnding). A game's manager
// (derived from GameManagerBase) implements IRunState so that framework components can check the state
// without knowing the game:
//
//   class RunnerGameManager : public Core::GameManagerBase, public Core::IRunState { ... };
//   if (Core::IRunState::OfGameManager() == Core::RunState::InRun) Run();
//
// The values match the game manager's own states one to one.

#include <optional>

namespace Tallowmere::Core {

enum class RunState { Initialized = 0, InRun = 1, RunEnding = 2 };

class IRunState {
public:
    virtual ~IRunState() = default;
    virtual RunState CurrentRunState() const = 0;

    // The run state of the scene's game manager (GameManagerBase::I); none when there is no manager or
    // it keeps no run state, which callers treat as "not in a run".
    static std::optional<RunState> OfGameManager();
};

} // namespace Tallowmere::Core
