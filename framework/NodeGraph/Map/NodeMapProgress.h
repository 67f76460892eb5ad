#pragma once
// A player's progress through a map of unlockable nodes (the arenas of a campaign, the stages of a
// world): which places are won, which are open, and the experience of a level handler, kept in the
// preference store so that they survive a restart. Winning a place opens each neighbour on the map that
// then has enough open neighbours (UnlockableNode::CanUnlock). One component per map, beside the nodes
// it lists; the nodes and their links are authored, their authored IsUnlocked is the start.
//
//   progress->Load();                       // at creation when loadOnAwake (the default)
//   if (progress->StateOf(arena) == MapNodeState::Open) Play(arena);
//   std::vector<UnlockableNode*> opened = progress->Win(arena);   // saves at once
//
// Saved under SaveKey + "." + the node's object name (0 locked, 1 open, 2 won) and SaveKey +
// ".Experience". A damaged store file is set aside by the store itself and the map starts as authored; a
// saved value that is no state is skipped with a warning; saving waits until the progress was loaded,
// so a failed start never overwrites what was kept.

#include "framework/NodeGraph/Map/MapNodeState.h"
#include "framework/NodeGraph/UnlockableNode.h"

#include "engine/content/EventList.h"
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace Tallowmere::LevelUpSystem {
class LevelHandler;
}

namespace Tallowmere::NodeGraph {

class NodeMapProgress : public Engine::Component {
public:
    // The places of the map, in the order views list them. Names must be distinct: they are the keys.
    std::vector<Engine::Ref<UnlockableNode>> Nodes;
    std::string SaveKey = "NodeMap";
    // Optional: the experience saved beside the map (its thresholds are built when it has none).
    Engine::Ref<LevelUpSystem::LevelHandler> Levels;
    bool loadOnAwake = true;
    // Raised after a win, a load and a reset.
    Engine::EventList<> OnProgressChanged;

    void Awake() override;

    MapNodeState StateOf(const UnlockableNode* node) const;
    bool IsWon(const UnlockableNode* node) const { return StateOf(node) == MapNodeState::Won; }
    int WonCount() const;
    // The first open place not yet won, in map order (what a bot plays next); nullptr when there is none.
    UnlockableNode* NextToPlay() const;

    // Marks an open place won, opens the neighbours that may open now (in link order; they are returned)
    // and saves. A locked place cannot be won: a warning, and nothing changes. A node that is not on the
    // map is an error (std::invalid_argument).
    std::vector<UnlockableNode*> Win(UnlockableNode* node);

    // Reads the saved states and experience over the authored start, and logs what it found
    // ("NodeMapProgress ArenaMap: 2 won, 3 open of 9 places").
    void Load();
    // Writes the states and experience and makes them durable; false when the store could not keep them
    // or the progress was never loaded.
    bool Save();
    bool IsLoaded() const { return m_loaded; }

    std::string KeyOf(const UnlockableNode* node) const;
    std::string ExperienceKey() const { return SaveKey + ".Experience"; }

    static void Reflect(Engine::TypeBuilder<NodeMapProgress>& t);

private:
    int IndexOf(const UnlockableNode* node) const;

    // Parallel to Nodes; sized on first use, as content may set Nodes after construction.
    std::vector<char> m_won;
    bool m_loaded = false;
};

} // namespace Tallowmere::NodeGraph
