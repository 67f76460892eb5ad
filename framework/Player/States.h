#pragma once

namespace Tallowmere::Player {

// The runner's movement states; each has an animator state named "Character" + its name
// ("CharacterRun").
enum class States { Idle = 0, Run = 1, Jump = 2, Fly = 3, FlyToFall = 4, Fall = 5, Death = 6 };

// The enumeration name of a state ("Run"); "Unknown" for a value outside States.
const char* StateName(States state);

} // namespace Tallowmere::Player
