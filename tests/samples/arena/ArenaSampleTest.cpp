// The arena's shipped content in a headless world: it passes the content check, the first wave comes
// with every enemy moving by its own behaviour, the player's skills and the enemies' attacks land, a
// cleared wave brings the next, and R starts again.

#include "samples/arena/ArenaSample.h"
#include "apps/game/AllTypes.h"
#include "framework/Entity/Casting/EntityCaster.h"
#include "framework/Entity/Controllers/EnemyController.h"
#include "framework/Entity/Controllers/PlayerControllerOstrand.h"
#include "framework/Entity/Entity.h"
#include "framework/Entity/Hits/EntityHittable.h"
#include "framework/Entity/Hits/HitProperties.h"
#include "framework/SkillSystem/Skills/Skill.h"
#include "samples/arena/ArenaGame.h"

#include "engine/content/ContentCheck.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/DiskContentFiles.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/WorldFixture.h"

#include <cstdlib>
#include <filesystem>

namespace Tallowmere::Testing {
namespace {

using namespace EntityNamespace;
using Samples::ArenaGame;

class ArenaSampleTest : public WorldFixture {
protected:
    ArenaSampleTest() {
        Apps::RegisterAllTypes(Engine::TypeRegistry::Global());
        Engine::Physics2D::ResetSettings();
        host->SetFixedDelta(1.0 / 60.0);
        Engine::ContentLibrary::SetMain(std::make_shared<Engine::ContentLibrary>(
            std::make_shared<Engine::DiskContentFiles>(ContentRoot())));
    }
    ~ArenaSampleTest() override {
        host.reset();
        world.reset();
        Engine::ContentLibrary::SetMain(nullptr);
    }
    static std::filesystem::path ContentRoot() {
        const char* source = std::getenv("TALLOWMERE_SOURCE_DIR");
        return std::filesystem::path(source ? source : ".") / "content";
    }
    ArenaGame* Build() {
        Samples::BuildArena(*world);
        Step();
        return ArenaGame::Current.Get();
    }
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

} // namespace
} // namespace Tallowmere::Testing
