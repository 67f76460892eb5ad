#pragma once

namespace Tallowmere::Core {

// Where the effect objects a juice spawns are attached.
enum class FxParentType : int {
    // Under the juice's target transform: the effect moves with what it decorates.
    This = 0,
    // Under the juice manager's own object: the effect stays where it was spawned.
    WorldSpace = 1,
};

} // namespace Tallowmere::Core
