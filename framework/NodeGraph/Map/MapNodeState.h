#pragma once
// Where a player stands with one place of a map of unlockable nodes (NodeMapProgress.h): not yet open,
// open to be played, or won. The numbers are what the preference store keeps.

namespace Tallowmere::NodeGraph {

enum class MapNodeState { Locked = 0, Open = 1, Won = 2 };

const char* MapNodeStateName(MapNodeState state); // "Locked", "Open", "Won"

} // namespace Tallowmere::NodeGraph
