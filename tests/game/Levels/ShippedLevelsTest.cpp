// The shipped levels as the game relies on them: every level template is inactive and is won exactly
// when the enemies and bosses it holds are down; enemy roots carry the "Enemy" tag and their ragdoll
// bones do not; hammers hit as "Attack" on a layer that neither the player nor the coins meet; the hand
// rig's clips move the arm, never the rig that aiming turns. A fault in any of these plays wrong without
// a single content error (a level won with an enemy standing, a hammer that kills its own thrower).

#include "tests/support/WorldFixture.h"

#include "apps/game/AllTypes.h"
#include "game/Game/Enemies/BossScript.h"
#include "game/Game/Enemies/ClearBossesCondition.h"
#include "game/Game/Enemies/ClearEnemiesCondition.h"
#include "game/Game/Enemies/Enemy.h"
#include "game/Game/Enemies/EnemyOnShoulder.h"
#include "game/Game/Flow/Level.h"
#include "game/Game/Hammer/Hammer.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/AssetDatabase.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/DiskContentFiles.h"
#include "engine/content/Instantiate.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace Tallowmere::Engine;
using namespace Tallowmere::Game;

namespace {

// Loads the shipped content from disk and inspects the templates as they are built, without
// stepping a single frame. The fixture registers the game's types and installs a content library
// over this root; each test then instantiates templates or loads an asset, gathers components with
// All and compares them with what the game's rules need. The layer rules come straight from the
// main scene's JSON, so that scene is never instantiated. The root depends on the environment
// variable or else on the working directory, so without the variable the tests must run from the
// source directory.
std::filesystem::path ContentRoot() {
    const char* source = std::getenv("TALLOWMERE_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "content";
}

// Written out by hand: a new level is checked only once its path is added here.
const char* const kLevels[] = {"levels/level-01.json", "levels/level-02.json", "levels/level-03.json",
                               "levels/level-04.json", "levels/level-05.json", "levels/level-06.json",
                               "levels/level-07.json", "levels/level-08.json"};

class ShippedLevelsTest : public Tallowmere::Testing::WorldFixture {
protected:
    // The types come first because instantiating a template needs its component types in the
    // registry. The test framework builds a fixture per test, so this registration is repeated on
    // the same global registry.
    ShippedLevelsTest() {
        Tallowmere::Apps::RegisterAllTypes(TypeRegistry::Global());
        auto disk = std::make_shared<DiskContentFiles>(ContentRoot());
        ContentLibrary::SetMain(std::make_shared<ContentLibrary>(disk));
    }
    // The main library is global, so it is taken away again before the next test.
    ~ShippedLevelsTest() override { ContentLibrary::SetMain(nullptr); }

    template <class T>
    static std::vector<T*> All(GameObject* root) {
        std::vector<T*> found;
        // The true includes inactive objects. Level templates are inactive, so without it the
        // lists would come back empty and the comparisons would prove nothing. The root's own
        // components are found as well.
        root->GetComponentsInChildren<T>(found, true);
        return found;
    }

    // The layer pairs the main scene's physics settings keep apart.
    static std::set<std::pair<std::string, std::string>> IgnoredLayerPairs() {
        // A file that cannot be opened leaves the stream without content; the parse then throws
        // and the test fails instead of going on with no pairs.
        std::ifstream file(ContentRoot() / "scenes/main.json");
        nlohmann::json scene = nlohmann::json::parse(file);
        std::set<std::pair<std::string, std::string>> pairs;
        // Walks the document with a stack of its own, so the settings are found at whatever depth
        // they are nested. The pointers stay valid because the document is not changed meanwhile.
        std::vector<const nlohmann::json*> pending{&scene};
        while (!pending.empty()) {
            const nlohmann::json* node = pending.back();
            pending.pop_back();
            // The object check has to come first, since value() throws on arrays and plain values.
            if (node->is_object() && node->value("$type", "") == "PhysicsSettings") {
                for (const auto& pair : node->value("ignoredLayerCollisions", nlohmann::json::array())) {
                    std::string a = pair.at("layer1"), b = pair.at("layer2");
                    // Stored in both orders, so a caller can ask for {a, b} or {b, a} without
                    // knowing how the scene wrote the pair.
                    pairs.insert({a, b});
                    pairs.insert({b, a});
                }
            }
            // Needed for the loop to end: iterating over a number or string yields that value
            // itself once, so it would be pushed again forever.
            if (node->is_structured())
                for (const auto& child : *node)
                    pending.push_back(&child);
        }
        return pairs;
    }
};

TEST_F(ShippedLevelsTest, EachLevelIsWonExactlyWhenItsEnemiesAndBossesAreDown) {
    for (const char* path : kLevels) {
        SCOPED_TRACE(path);
        GameObject* level = InstantiateTemplate(path);
        ASSERT_NE(level, nullptr);
        EXPECT_FALSE(level->IsActiveSelf()) << "level templates are authored inactive";
        auto* rules = level->GetComponent<Level>();
        ASSERT_NE(rules, nullptr);
        ASSERT_FALSE(rules->LevelWinCondition.empty()) << "a level without conditions is never won";

        // Multisets keep duplicates. With enemies A and B and the list A, A, B, plain sets would
        // compare equal, while these differ.
        std::multiset<const Enemy*> listedEnemies;
        std::multiset<const BossScript*> listedBosses;
        for (const auto& condition : rules->LevelWinCondition) {
            ASSERT_TRUE(condition) << "a missing condition never holds";
            EXPECT_TRUE(condition->gameObject()->transform()->IsChildOf(level->transform()));
            // A condition of another kind passes both casts by and adds nothing to the lists.
            if (auto* clear = dynamic_cast<ClearEnemiesCondition*>(condition.Get()))
                for (const auto& enemy : clear->enemies) {
                    ASSERT_TRUE(enemy) << "an empty entry never leaves the list";
                    listedEnemies.insert(enemy.Get());
                }
            if (auto* clear = dynamic_cast<ClearBossesCondition*>(condition.Get()))
                for (const auto& boss : clear->bosses) {
                    ASSERT_TRUE(boss);
                    listedBosses.insert(boss.Get());
                }
        }
        std::vector<Enemy*> enemies = All<Enemy>(level);
        std::vector<BossScript*> bosses = All<BossScript>(level);
        // Compares by object identity, not by name, and the order of listing does not matter. An
        // enemy that is left out, listed twice or taken from elsewhere makes the two sides differ.
        EXPECT_EQ(listedEnemies, std::multiset<const Enemy*>(enemies.begin(), enemies.end()))
            << "every enemy of the level is listed once, and nothing else";
        EXPECT_EQ(listedBosses, std::multiset<const BossScript*>(bosses.begin(), bosses.end()));
        // Two empty sets are equal too, so a level with nobody to defeat would pass the
        // comparisons above.
        EXPECT_FALSE(enemies.empty() && bosses.empty());
        Object::DestroyImmediate(level);
    }
}

TEST_F(ShippedLevelsTest, EnemyRootsAreTaggedAndTheirRagdollBonesAreNot) {
    for (const char* path : kLevels) {
        SCOPED_TRACE(path);
        GameObject* level = InstantiateTemplate(path);
        ASSERT_NE(level, nullptr);
        std::vector<GameObject*> roots;
        for (Enemy* enemy : All<Enemy>(level))
            roots.push_back(enemy->gameObject());
        for (BossScript* boss : All<BossScript>(level))
            roots.push_back(boss->gameObject());
        // Riders count as roots of their own, although they may sit inside another enemy's
        // hierarchy.
        for (EnemyOnShoulder* rider : All<EnemyOnShoulder>(level))
            roots.push_back(rider->gameObject());
        for (GameObject* root : roots) {
            EXPECT_EQ(root->Tag(), "Enemy") << root->Name() << ": touching the player loses by this tag";
            for (Rigidbody* bone : All<Rigidbody>(root)) {
                GameObject* object = bone->gameObject();
                // Skips the root's own body and that of a rider found below it, which must both
                // carry the tag. Every other body here counts as a bone.
                if (object == root || object->GetComponent<EnemyOnShoulder>()) continue;
                EXPECT_NE(object->Tag(), "Enemy")
                    << root->Name() << "/" << object->Name() << ": a fallen limb would still lose the level";
            }
        }
        Object::DestroyImmediate(level);
    }
}

TEST_F(ShippedLevelsTest, HammersHitAsAttacksOnALayerThePlayerAndTheCoinsDoNotMeet) {
    // The scene names layers while objects hold indices, so the indices are turned into names
    // below before they are looked up.
    const auto ignored = IgnoredLayerPairs();
    GameObject* player = InstantiateTemplate("templates/characters/player.json");
    ASSERT_NE(player, nullptr);
    std::vector<Hammer*> hammers = All<Hammer>(player);
    // Also keeps the loop below from passing without having checked a hammer.
    EXPECT_EQ(hammers.size(), 8u) << "four models in each of the two hands";
    const ProjectSettings& project = ContentLibrary::Main().Settings();
    const std::string playerLayer = project.LayerName(player->Layer());
    GameObject* coin = InstantiateTemplate("templates/props/coin.json");
    ASSERT_NE(coin, nullptr);
    const std::string coinLayer = project.LayerName(coin->Layer());
    for (Hammer* hammer : hammers) {
        // Every collider below the hammer is checked, since one on another layer would be enough
        // to hit the player or a coin.
        for (Collider* collider : All<Collider>(hammer->gameObject())) {
            SCOPED_TRACE(hammer->gameObject()->Name());
            EXPECT_EQ(collider->Tag(), "Attack");
            const std::string layer = project.LayerName(collider->gameObject()->Layer());
            EXPECT_TRUE(ignored.count({layer, playerLayer})) << layer << " meets " << playerLayer;
            EXPECT_TRUE(ignored.count({layer, coinLayer})) << layer << " meets " << coinLayer;
        }
    }
}

TEST_F(ShippedLevelsTest, TheHandRigClipsMoveTheArmNotTheRig) {
    auto* controller = LoadAsset<AnimatorController>("animation/hand-rig.json");
    ASSERT_NE(controller, nullptr);
    // Without states the loop would check nothing and the test would still pass.
    ASSERT_FALSE(controller->States().empty());
    for (const AnimatorState& state : controller->States()) {
        ASSERT_TRUE(state.clip) << state.name;
        // A curve's path names the object it drives relative to the one the clip plays on; an
        // empty path means that object itself, here the rig. Such a curve would compete with
        // aiming for the same transform.
        for (const AnimationCurveBinding& curve : state.clip->Curves())
            EXPECT_FALSE(curve.path.empty())
                << state.name << " animates " << curve.property << " of the rig itself, which aiming turns";
    }
}

} // namespace
