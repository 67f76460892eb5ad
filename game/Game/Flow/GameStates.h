#pragma once

namespace Tallowmere::Game {

// The run state of the level being played. Everything that moves or reacts in a level acts only InRun.
enum class GameStates : int {
    // The level is shown and waits for the run to start.
    Initialized = 0,
    // The run is being played.
    InRun = 1,
    // The level has been decided; the result is announced after the level-end wait.
    RunEnding = 2,
};

} // namespace Tallowmere::Game
