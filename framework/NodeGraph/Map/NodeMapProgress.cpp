#include "framework/NodeGraph/Map/NodeMapProgress.h"

#include "framework/NodeGraph/LevelUpSystem/LevelHandler.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/platform/PlayerPrefs.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Tallowmere::NodeGraph {

void NodeMapProgress::Reflect(Engine::TypeBuilder<NodeMapProgress>& t) {
    t.Field("Nodes", &NodeMapProgress::Nodes);
    t.Field("SaveKey", &NodeMapProgress::SaveKey);
    t.Field("Levels", &NodeMapProgress::Levels);
    t.Field("loadOnAwake", &NodeMapProgress::loadOnAwake);
    t.Field("OnProgressChanged", &NodeMapProgress::OnProgressChanged);
    t.Method("Load", &NodeMapProgress::Load);
}

void NodeMapProgress::Awake() {
    if (loadOnAwake) Load();
}

int NodeMapProgress::IndexOf(const UnlockableNode* node) const {
    if (!node) return -1;
    for (size_t i = 0; i < Nodes.size(); ++i)
        if (Nodes[i].Get() == node) return static_cast<int>(i);
    return -1;
}

MapNodeState NodeMapProgress::StateOf(const UnlockableNode* node) const {
    const int index = IndexOf(node);
    if (index < 0) return MapNodeState::Locked;
    if (static_cast<size_t>(index) < m_won.size() && m_won[static_cast<size_t>(index)])
        return MapNodeState::Won;
    return node->IsUnlocked ? MapNodeState::Open : MapNodeState::Locked;
}

int NodeMapProgress::WonCount() const {
    return static_cast<int>(std::count(m_won.begin(), m_won.end(), 1));
}

UnlockableNode* NodeMapProgress::NextToPlay() const {
    for (const Engine::Ref<UnlockableNode>& ref : Nodes)
        if (StateOf(ref.Get()) == MapNodeState::Open) return ref.Get();
    return nullptr;
}

std::string NodeMapProgress::KeyOf(const UnlockableNode* node) const {
    return SaveKey + "." + (node ? node->Name() : std::string("null"));
}

std::vector<UnlockableNode*> NodeMapProgress::Win(UnlockableNode* node) {
    const int index = IndexOf(node);
    if (index < 0)
        throw std::invalid_argument(
            Engine::Text::Format("NodeMapProgress {0}: {1} is not a place of this map", Name(),
                                 node ? node->Name() : std::string("null")));
    std::vector<UnlockableNode*> opened;
    if (!node->IsUnlocked) {
        Engine::Log::Warning(Engine::Text::Format("NodeMapProgress {0}: {1} is locked and cannot be won",
                                                  Name(), node->Name()),
                             this);
        return opened;
    }
    m_won.resize(Nodes.size(), 0);
    m_won[static_cast<size_t>(index)] = 1;
    for (Node* neighbour : node->GetNeighbourNodes()) {
        auto* place = dynamic_cast<UnlockableNode*>(neighbour);
        if (!place || IndexOf(place) < 0 || place->IsUnlocked || !place->CanUnlock()) continue;
        place->Unlock();
        opened.push_back(place);
    }
    Save();
    OnProgressChanged.Invoke();
    return opened;
}

void NodeMapProgress::Load() {
    m_won.assign(Nodes.size(), 0);
    for (size_t i = 0; i < Nodes.size(); ++i) {
        UnlockableNode* node = Nodes[i].Get();
        if (!node) continue;
        const std::string key = KeyOf(node);
        if (!Engine::PlayerPrefs::HasKey(key)) continue;
        const int32_t saved = Engine::PlayerPrefs::GetInt(key, -1);
        if (saved < static_cast<int32_t>(MapNodeState::Locked) ||
            saved > static_cast<int32_t>(MapNodeState::Won)) {
            Engine::Log::Warning(
                Engine::Text::Format("NodeMapProgress {0}: the saved state of {1} ({2}) is no "
                                     "map state; it starts as authored",
                                     Name(), node->Name(), saved),
                this);
            continue;
        }
        // Opening is one-way: a saved "locked" leaves a node open that the map opens from the start.
        // Loading restores a state, so it raises no unlock events.
        if (saved != static_cast<int32_t>(MapNodeState::Locked)) node->IsUnlocked = true;
        if (saved == static_cast<int32_t>(MapNodeState::Won)) m_won[i] = 1;
    }
    if (LevelUpSystem::LevelHandler* levels = Levels.Get()) {
        if (levels->Thresholds.empty()) levels->CalculateLevels();
        levels->SetExperience(Engine::PlayerPrefs::GetInt(ExperienceKey(), 0), false);
    }
    m_loaded = true;
    int open = 0;
    for (const Engine::Ref<UnlockableNode>& ref : Nodes)
        if (StateOf(ref.Get()) == MapNodeState::Open) ++open;
    // One line a start, so that a run's log tells what it found saved.
    Engine::Log::Info(Engine::Text::Format("NodeMapProgress {0}: {1} won, {2} open of {3} places", Name(),
                                           WonCount(), open, Nodes.size()),
                      this);
    OnProgressChanged.Invoke();
}

bool NodeMapProgress::Save() {
    if (!m_loaded) {
        Engine::Log::Info(
            Engine::Text::Format("NodeMapProgress {0}: the progress is not saved before it has been "
                                 "loaded.",
                                 Name()),
            this);
        return false;
    }
    for (const Engine::Ref<UnlockableNode>& ref : Nodes)
        if (UnlockableNode* node = ref.Get())
            Engine::PlayerPrefs::SetInt(KeyOf(node), static_cast<int32_t>(StateOf(node)));
    if (LevelUpSystem::LevelHandler* levels = Levels.Get()) {
        // The store keeps 32-bit numbers; experience past that is kept at the largest one.
        const int64_t experience =
            std::clamp<int64_t>(levels->Experience, 0, std::numeric_limits<int32_t>::max());
        Engine::PlayerPrefs::SetInt(ExperienceKey(), static_cast<int32_t>(experience));
    }
    return Engine::PlayerPrefs::Save();
}

} // namespace Tallowmere::NodeGraph
