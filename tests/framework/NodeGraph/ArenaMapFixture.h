#pragma once
// The arena map as shipped (content/samples/arena/map/arena-map.json) in a phone-sized headless world
// with an event system and a preference store of its own; Restart() ends the app as a killed one would
// (nothing more is saved) and loads the map again from what the store kept on disk.

#include "framework/FrameworkRegistration.h"
#include "framework/NodeGraph/LevelUpSystem/LevelHandler.h"
#include "framework/NodeGraph/Map/NodeMapProgress.h"
#include "framework/NodeGraph/Map/NodeMapView.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/Instantiate.h"
#include "engine/content/MemoryContentFiles.h"
#include "engine/content/TypeRegistry.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/engine/ui/UITestFixture.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace Tallowmere::Testing {

inline constexpr const char* kMapFile = "samples/arena/map/arena-map.json";

inline std::filesystem::path ContentRoot() {
    const char* source = std::getenv("TALLOWMERE_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "content";
}

class ArenaMapFixture : public UIFixture {
protected:
    ArenaMapFixture() {
        Tallowmere::RegisterFrameworkTypes(Engine::TypeRegistry::Global());
        files = std::make_shared<Engine::MemoryContentFiles>();
        files->Add(kMapFile, TempFolder::Read(ContentRoot() / kMapFile));
        Engine::ContentLibrary::SetMain(std::make_shared<Engine::ContentLibrary>(files));
        Engine::PlayerPrefs::Open(prefsFolder.Path().string());
        Start();
    }
    ~ArenaMapFixture() override {
        host.reset();
        world.reset();
        Engine::ContentLibrary::SetMain(nullptr);
        Engine::PlayerPrefs::Close();
    }

    // The map screen over an event system, after its first frame.
    void Start() {
        Engine::UIFactory::CreateEventSystem();
        map = Engine::InstantiateTemplate(kMapFile);
        Step();
        progress = map->GetComponent<NodeGraph::NodeMapProgress>();
        view = map->GetComponentInChildren<NodeGraph::NodeMapView>();
        levels = map->GetComponent<LevelUpSystem::LevelHandler>();
    }
    // The app is killed and started again: nothing more is saved, the store is read back from disk.
    void Restart() {
        host.reset();
        world.reset();
        Engine::PlayerPrefs::Close();
        Engine::PlayerPrefs::Open(prefsFolder.Path().string());
        world = std::make_unique<Engine::World>();
        host = std::make_unique<Engine::Host>(*world);
        host->SetFixedDelta(kFrame);
        Start();
    }

    NodeGraph::UnlockableNode* Arena(const char* name) const {
        return map->transform()
            ->Find(std::string("Places/") + name)
            ->GetComponent<NodeGraph::UnlockableNode>();
    }
    NodeGraph::MapNodeState State(const char* name) const { return progress->StateOf(Arena(name)); }
    // The arenas in each state, by name, in map order.
    std::string InState(NodeGraph::MapNodeState state) const {
        std::string names;
        for (const Engine::Ref<NodeGraph::UnlockableNode>& arena : progress->Nodes)
            if (progress->StateOf(arena.Get()) == state) names += (names.empty() ? "" : ", ") + arena->Name();
        return names;
    }
    Engine::Color MarkerColor(const char* name) const { return view->MarkerOf(Arena(name))->color; }
    std::string ExperienceText() const {
        return map->transform()->Find("MapScreen/Experience")->GetComponent<Engine::UIText>()->text;
    }

    TempFolder prefsFolder;
    std::shared_ptr<Engine::MemoryContentFiles> files;
    Engine::GameObject* map = nullptr;
    NodeGraph::NodeMapProgress* progress = nullptr;
    NodeGraph::NodeMapView* view = nullptr;
    LevelUpSystem::LevelHandler* levels = nullptr;
};

} // namespace Tallowmere::Testing
