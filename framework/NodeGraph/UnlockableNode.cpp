#include "framework/NodeGraph/UnlockableNode.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::NodeGraph {

Engine::Event<> UnlockableNode::OnNodeUnlocked;

void UnlockableNode::Reflect(Engine::TypeBuilder<UnlockableNode>& t) {
    t.Field("IsUnlocked", &UnlockableNode::IsUnlocked);
    t.Field("RequiredUnlockedNeighbourCount", &UnlockableNode::RequiredUnlockedNeighbourCount);
    t.Field("UnlockCost", &UnlockableNode::UnlockCost);
    t.Method("Unlock", &UnlockableNode::Unlock);
}

bool UnlockableNode::CanUnlock() const {
    int unlocked = 0;
    for (Node* neighbour : GetNeighbourNodes()) {
        const auto* unlockable = dynamic_cast<const UnlockableNode*>(neighbour);
        if (unlockable && unlockable->IsUnlocked) ++unlocked;
    }
    return unlocked >= RequiredUnlockedNeighbourCount;
}

void UnlockableNode::Unlock() {
    IsUnlocked = true;
    OnNodeUnlocked.Raise();
}

} // namespace Tallowmere::NodeGraph
