#include "game/Game/Economy/UpgradeLoader.h"

#include "tests/support/WorldFixture.h"

using namespace Tallowmere::Engine;
using namespace Tallowmere::Game;

namespace {

std::vector<std::string> g_loads;

class Thrower final : public Component, public IUpgradeable {
public:
    void Awake() override { UpgradeLoader::Register(this); }
    void OnDestroy() override { UpgradeLoader::Unregister(this); }
    void LoadUpgrade() override { g_loads.push_back(Name()); }
};

class UpgradeLoaderTest : public Tallowmere::Testing::WorldFixture {
protected:
    UpgradeLoaderTest() {
        g_loads.clear();
        UpgradeLoader::Upgradeables.clear();
    }
    ~UpgradeLoaderTest() override { UpgradeLoader::Upgradeables.clear(); }
};

TEST_F(UpgradeLoaderTest, EveryLevelInitializationReloadsTheUpgradeables) {
    Create("Main")->AddComponent<UpgradeLoader>();
    Create("Left")->AddComponent<Thrower>();
    GameObject* right = Create("Right");
    right->AddComponent<Thrower>();
    Create("Extra")->AddComponent<Thrower>();

    Tallowmere::Core::LevelBehaviour::TriggerLevelInitialized();
    EXPECT_EQ(g_loads, (std::vector<std::string>{"Left", "Right", "Extra"})) << "in registration order";

    g_loads.clear();
    // Destroy is completed during the Step that follows, where OnDestroy takes Right out of the
    // registry. Without that Step the second event could still find it.
    Object::Destroy(right);
    Step();
    Tallowmere::Core::LevelBehaviour::TriggerLevelStarted();
    EXPECT_TRUE(g_loads.empty()) << "only level initialized reloads";
    Tallowmere::Core::LevelBehaviour::TriggerLevelInitialized();
    // Left and Extra keep their relative order after the entry between them is gone.
    EXPECT_EQ(g_loads, (std::vector<std::string>{"Left", "Extra"}));
}

TEST_F(UpgradeLoaderTest, AnUpgradeableGoneWithoutUnregisteringIsSkipped) {
    auto* loader = Create("Main")->AddComponent<UpgradeLoader>();
    GameObject* gone = Create("Gone");
    UpgradeLoader::Upgradeables.emplace_back(gone->AddComponent<Thrower>());
    UpgradeLoader::Upgradeables.erase(UpgradeLoader::Upgradeables.begin()); // its own entry from Awake
    Object::DestroyImmediate(gone);
    Create("Kept")->AddComponent<Thrower>();
    EXPECT_NO_THROW(loader->LoadUpgrades());
    EXPECT_EQ(g_loads, (std::vector<std::string>{"Kept"}));
}

} // namespace
