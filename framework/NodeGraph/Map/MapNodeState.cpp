#include "framework/NodeGraph/Map/MapNodeState.h"

namespace Tallowmere::NodeGraph {

const char* MapNodeStateName(MapNodeState state) {
    switch (state) {
    case MapNodeState::Locked:
        return "Locked";
    case MapNodeState::Open:
        return "Open";
    case MapNodeState::Won:
        return "Won";
    }
    return "?";
}

} // namespace Tallowmere::NodeGraph
