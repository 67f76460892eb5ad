#pragma once
// Whether a touch belongs to the UI instead of the level: the player does not take a hammer and the aim
// marker does not move for a finger on a button, and the bot never aims through one. The one test the game
// asks, against every canvas of the scene's event system (none: nothing is over UI). Stateless.

#include "engine/core/MathTypes.h"

namespace Tallowmere::Game {

class PointerOverUI {
public:
    // Whether the first finger of this frame is over a ray target of the UI (no finger: false).
    static bool Now();
    // Whether a ray target of the UI lies under `screenPoint` (pixels), for a touch not made yet.
    static bool At(const Engine::Vector2& screenPoint);
};

} // namespace Tallowmere::Game
