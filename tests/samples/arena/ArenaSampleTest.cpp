// The arena's shipped content in a headless world with a preference store of its own: it passes the
// content check, the map of arenas comes first and choosing an open arena starts its fight, the first
// wave comes with every enemy moving by its own behaviour, the player's skills and the enemies' attacks
// land, a cleared wave brings the next, a win earns experience and opens the neighbours on the map, a
// loss changes nothing there, and R starts again.

#include "samples/arena/ArenaSample.h"
#include "apps/game/AllTypes.h"
#include "framework/Entity/Casting/EntityCaster.h"
#include "framework/Entity/Controllers/EnemyController.h"
#include "framework/Entity/Controllers/PlayerControllerOstrand.h"
#include "framework/Entity/Entity.h"
#include "framework/Entity/Hits/EntityHittable.h"
#include "framework/Entity/Hits/HitProperties.h"
#include "framework/NodeGraph/LevelUpSystem/LevelHandler.h"
#include "framework/NodeGraph/Map/NodeMapProgress.h"
#include "framework/SkillSystem/Skills/Skill.h"
#include "samples/arena/ArenaGame.h"
#include "samples/arena/ArenaPickup.h"

#include "engine/content/ContentCheck.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/DiskContentFiles.h"
#include "engine/content/Instantiate.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIText.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/WorldFixture.h"

#include <cstdlib>
#include <filesystem>

namespace Tallowmere::Testing {
namespace {

using namespace EntityNamespace;
using NodeGraph::MapNodeState;
using NodeGraph::UnlockableNode;
using Samples::ArenaGame;

class ArenaSampleTest : public WorldFixture {
protected:
    ArenaSampleTest() {
        Apps::RegisterAllTypes(Engine::TypeRegistry::Global());
        Engine::Physics2D::ResetSettings();
        host->SetFixedDelta(1.0 / 60.0);
        Engine::ContentLibrary::SetMain(std::make_shared<Engine::ContentLibrary>(
            std::make_shared<Engine::DiskContentFiles>(ContentRoot())));
        Engine::PlayerPrefs::Open(prefsFolder.Path().string());
    }
    ~ArenaSampleTest() override {
        host.reset();
        world.reset();
        Engine::ContentLibrary::SetMain(nullptr);
        Engine::PlayerPrefs::Close();
    }
    static std::filesystem::path ContentRoot() {
        const char* source = std::getenv("TALLOWMERE_SOURCE_DIR");
        return std::filesystem::path(source ? source : ".") / "content";
    }
    // The scene on its map screen, after its first frame.
    ArenaGame* BuildOnMap() {
        Samples::BuildArena(*world);
        Step();
        return ArenaGame::Current.Get();
    }
    // The scene, fighting the first arena of the map.
    ArenaGame* Build() {
        ArenaGame* game = BuildOnMap();
        game->Play(Place(game, "Sandpit"));
        Step();
        return game;
    }
    static UnlockableNode* Place(ArenaGame* game, const char* name) {
        for (const Engine::Ref<UnlockableNode>& place : game->MapProgress()->Nodes)
            if (place->Name() == name) return place.Get();
        return nullptr;
    }
    static MapNodeState StateOf(ArenaGame* game, const char* name) {
        return game->MapProgress()->StateOf(Place(game, name));
    }
    static bool MapShown(ArenaGame* game) {
        return game->MapProgress()->transform()->Find("MapScreen")->gameObject()->IsActiveSelf();
    }
    static std::string HudExperience() {
        return Engine::GameObject::Find("HudCanvas/Experience")->GetComponent<Engine::UIText>()->text;
    }
    int Pickups() const {
        int count = 0;
        for (Engine::GameObject* root : world->Roots())
            count += root->GetComponentInChildren<Samples::ArenaPickup>() != nullptr;
        return count;
    }
    void WinTheFight(ArenaGame* game) {
        for (int wave = 0; wave < game->WaveCount(); ++wave) {
            for (Entity* e : game->Enemies())
                Kill(e);
            StepSeconds(1.6);
        }
    }
    TempFolder prefsFolder;
    static Entity* Named(ArenaGame* game, const std::string& name) {
        for (Entity* e : game->Enemies())
            if (e->gameObject()->Name() == name) return e;
        return nullptr;
    }
    static void Kill(Entity* e) {
        HitProperties hit;
        hit.CCType = HitCCTypes::Damage;
        hit.Damage = 1000;
        e->EntityHittable->OnHit(hit, nullptr);
    }
};

TEST_F(ArenaSampleTest, ItsContentPassesTheContentCheck) {
    const Engine::ContentCheckReport report =
        Engine::CheckContent(std::make_shared<Engine::DiskContentFiles>(ContentRoot()));
    for (const Engine::ContentIssue& issue : report.issues)
        EXPECT_FALSE(issue.file.starts_with("samples/arena/")) << issue.ToString();
}

TEST_F(ArenaSampleTest, TheFirstWaveComesAndEachEnemyMovesByItsBehaviour) {
    ArenaGame* game = Build();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->Player(), nullptr);
    EXPECT_EQ(game->WaveIndex(), 0);
    ASSERT_EQ(game->EnemiesLeft(), 3);
    Entity* chaser = Named(game, "Chaser");
    Entity* lurker = Named(game, "Lurker");
    ASSERT_NE(chaser, nullptr);
    ASSERT_NE(lurker, nullptr);
    const Engine::Vector2 chaserStart = chaser->EntityFW2DPosition();
    const Engine::Vector2 lurkerStart = lurker->EntityFW2DPosition();
    StepSeconds(0.5);
    EXPECT_LT(chaser->EntityFW2DPosition().y, chaserStart.y) << "the chaser comes for the player";
    EXPECT_EQ(lurker->EntityFW2DPosition(), lurkerStart) << "the lurker waits until the player is near";
    EXPECT_EQ(lurker->GetComponent<EnemyController>()->_movementBehaviour, EnemyMovementBehaviour::Seek);
    // Each enemy casts its own copy of its attack.
    Skill* own = chaser->GetComponent<EnemyController>()->_attack.Get();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(chaser->EntityCaster->GetSkill(own), own);
}

TEST_F(ArenaSampleTest, ThePlayersAutoAttackHurtsTheClosestEnemyAndTheEnemiesHurtThePlayer) {
    ArenaGame* game = Build();
    Entity* player = game->Player();
    StepSeconds(4.0);
    float hurt = 0;
    for (Entity* e : game->Enemies())
        hurt += e->EntityData.HealthMax - e->EntityData.Health();
    EXPECT_GT(hurt, 0.0f) << "the bolts landed";
    StepSeconds(6.0);
    EXPECT_LT(player->EntityData.Health(), player->EntityData.HealthMax) << "the chasers bit";
}

TEST_F(ArenaSampleTest, AClearedWaveBringsTheNextAndTheLastOneWins) {
    ArenaGame* game = Build();
    for (int wave = 0; wave < 3; ++wave) {
        SCOPED_TRACE(wave);
        ASSERT_EQ(game->WaveIndex(), wave);
        // The last wave brings the elite, and its bar at the top of the screen.
        EXPECT_FLOAT_EQ(
            Engine::GameObject::Find("HudCanvas/EliteBar")->GetComponent<Engine::CanvasGroup>()->Alpha(),
            wave == 2 ? 1.0f : 0.0f);
        for (Entity* e : game->Enemies())
            Kill(e);
        EXPECT_EQ(game->EnemiesLeft(), 0);
        StepSeconds(1.6);
    }
    EXPECT_EQ(game->GetState(), ArenaGame::State::Won);
    EXPECT_TRUE(Engine::GameObject::Find("HudCanvas/WinPanel")->IsActiveSelf());
}

TEST_F(ArenaSampleTest, ThePlayersDeathLosesAndRStartsAgain) {
    ArenaGame* game = Build();
    Kill(game->Player());
    EXPECT_EQ(game->GetState(), ArenaGame::State::Lost);
    Step();
    world->GetInput().PushKeyDown(Engine::Key::R);
    Step();
    world->GetInput().PushKeyUp(Engine::Key::R);
    Step();
    EXPECT_EQ(game->GetState(), ArenaGame::State::Playing);
    EXPECT_EQ(game->Runs(), 2);
    EXPECT_EQ(game->EnemiesLeft(), 3);
    ASSERT_NE(game->Player(), nullptr);
    EXPECT_FLOAT_EQ(game->Player()->EntityData.Health(), game->Player()->EntityData.HealthMax);
}

TEST_F(ArenaSampleTest, TheMapComesFirstAndOnlyAnOpenArenaCanBeFought) {
    ArenaGame* game = BuildOnMap();
    ASSERT_NE(game->MapProgress(), nullptr);
    EXPECT_EQ(game->GetState(), ArenaGame::State::OnMap);
    EXPECT_TRUE(MapShown(game));
    EXPECT_EQ(game->Player(), nullptr);
    EXPECT_EQ(HudExperience().rfind("Level 1  0 / ", 0), 0u) << HudExperience();

    game->Play(Place(game, "Bridge"));
    EXPECT_EQ(game->GetState(), ArenaGame::State::OnMap) << "the bridge is locked";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "The arena Bridge cannot be played: it is locked"));

    game->Play(Place(game, "Sandpit"));
    Step();
    EXPECT_EQ(game->GetState(), ArenaGame::State::Playing);
    EXPECT_FALSE(MapShown(game));
    EXPECT_EQ(game->WaveCount(), 3) << "the sandpit fights the game's waves";
    EXPECT_EQ(game->EnemiesLeft(), 3);
}

TEST_F(ArenaSampleTest, AWinEarnsExperienceOpensTheNeighboursAndBringsTheMapBack) {
    ArenaGame* game = Build();
    WinTheFight(game);
    ASSERT_EQ(game->GetState(), ArenaGame::State::Won);
    EXPECT_EQ(game->Levels()->Experience, 120);
    EXPECT_EQ(StateOf(game, "Sandpit"), MapNodeState::Won);
    EXPECT_EQ(StateOf(game, "Bridge"), MapNodeState::Open);
    EXPECT_EQ(StateOf(game, "Old Well"), MapNodeState::Open);
    EXPECT_EQ(StateOf(game, "Crossroads"), MapNodeState::Locked);
    // Kept at once, not only at quit.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("ArenaMap.Sandpit"), 2);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("ArenaMap.Experience"), 120);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Arena Sandpit won for 120 XP; it opens Bridge, Old Well"));

    // Orbs drop where their enemies fell, outside the level; one more nobody could have taken.
    Engine::InstantiateTemplate("samples/arena/loot/heal-orb.json");
    ASSERT_GE(Pickups(), 1);
    StepSeconds(1.0);
    EXPECT_EQ(game->GetState(), ArenaGame::State::OnMap);
    EXPECT_EQ(Pickups(), 0) << "the orbs left on the floor go with the fight";
    EXPECT_TRUE(MapShown(game));
    EXPECT_FALSE(game->winPanel->IsActiveSelf());
    EXPECT_EQ(game->EnemiesLeft(), 0);
    EXPECT_EQ(HudExperience().rfind("Level 1  120 / ", 0), 0u) << HudExperience();

    // The bridge has waves of its own.
    game->Play(Place(game, "Bridge"));
    Step();
    EXPECT_EQ(game->WaveCount(), 2);
    EXPECT_NE(Named(game, "Archer"), nullptr);
    WinTheFight(game);
    EXPECT_EQ(game->Levels()->Experience, 270);
    EXPECT_EQ(StateOf(game, "Crossroads"), MapNodeState::Open) << "the bridge and the well are open";
    EXPECT_EQ(HudExperience().rfind("Level 2  270 / ", 0), 0u) << HudExperience();
}

TEST_F(ArenaSampleTest, ALossLeavesTheMapAsItWas) {
    ArenaGame* game = Build();
    Kill(game->Player());
    ASSERT_EQ(game->GetState(), ArenaGame::State::Lost);
    StepSeconds(3.0);
    EXPECT_EQ(game->GetState(), ArenaGame::State::OnMap);
    EXPECT_EQ(StateOf(game, "Sandpit"), MapNodeState::Open);
    EXPECT_EQ(StateOf(game, "Bridge"), MapNodeState::Locked);
    EXPECT_EQ(game->Levels()->Experience, 0);
    EXPECT_NE(Engine::PlayerPrefs::GetInt("ArenaMap.Sandpit"), 2);
    // R waits for a place to be chosen again.
    world->GetInput().PushKeyDown(Engine::Key::R);
    Step();
    world->GetInput().PushKeyUp(Engine::Key::R);
    Step();
    EXPECT_EQ(game->GetState(), ArenaGame::State::OnMap);
}

} // namespace
} // namespace Tallowmere::Testing
