#pragma once

namespace Tallowmere::Core {

// The physics engine settings the game runs with, applied once when the game starts (by the game
// manager): collision callbacks reuse their contact data, and transform changes are not pushed to the
// physics engine on every change (only at each step and on demand).
void ApplyGamePhysicsSettings();

} // namespace Tallowmere::Core
