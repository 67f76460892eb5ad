#pragma once
// A node that opens once enough of its neighbours are open: the map of a progression, where winning a
// place lets the player into the places next to it. Opening is one-way; nothing closes a node again.
// The caller decides when to ask and when to open:
//
//   if (node->CanUnlock()) node->Unlock();   // Unlock itself does not ask
//
// Neighbours are expected to be unlockable nodes too; a plain node next to it never counts as open.

#include "framework/NodeGraph/Node.h"

#include "engine/core/Event.h"

namespace Tallowmere::NodeGraph {

class UnlockableNode : public Node {
public:
    bool IsUnlocked = false;
    int RequiredUnlockedNeighbourCount = 2;
    // Authored for the caller's own use (what it is paid with is the game's choice); nothing here reads it.
    int UnlockCost = 0;

    // Raised by every unlockable node after it opened; one list for all of them.
    static Engine::Event<> OnNodeUnlocked;

    // Whether at least RequiredUnlockedNeighbourCount neighbours are open unlockable nodes. The node's own
    // state and UnlockCost play no part.
    bool CanUnlock() const;
    // Opens the node (again, if it was open) and raises OnNodeUnlocked.
    void Unlock();

    static void Reflect(Engine::TypeBuilder<UnlockableNode>& t);
};

} // namespace Tallowmere::NodeGraph
