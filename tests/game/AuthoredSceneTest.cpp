// The managers as content authors write them: a main scene (tests/game/data/flow) with the level list in
// two groups of template files and a scene-object template, the game manager, the fade with its image,
// the debug keys, input, the coin holder and an upgrade priced by data assets.

#include "tests/game/GameFlowFixture.h"

#include "game/Game/Economy/AddNumericModifier.h"
#include "game/Game/Economy/UpgradeManager.h"
#include "game/GameRegistration.h"

#include "framework/FrameworkRegistration.h"
#include "framework/ModifierSystem/ModifiableNumber.h"
#include "framework/UpgradeSystem/DefaultUpgrade.h"
#include "framework/UpgradeSystem/Requirements/CoinRequirement.h"

#include "engine/content/AssetDatabase.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/DiskContentFiles.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"

#include <cstdlib>
#include <filesystem>

using namespace Tallowmere::Engine;
using namespace Tallowmere::Core;
using namespace Tallowmere::Game;
using Tallowmere::Testing::LevelProbe;

namespace {

// The environment variable names the source tree. Without it the path is relative to the working
// directory, so the tests then have to be started from the top of the source tree.
std::filesystem::path DataRoot() {
    const char* source = std::getenv("TALLOWMERE_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "tests/game/data/flow";
}

class AuthoredSceneTest : public Tallowmere::Testing::GameFlowFixture {
protected:
    // The library is installed before a test body runs, because loading scenes and assets goes
    // through the main library. The files are kept in a member so that tests can also query and
    // check them directly.
    AuthoredSceneTest() {
        disk = std::make_shared<DiskContentFiles>(DataRoot());
        ContentLibrary::SetMain(std::make_shared<ContentLibrary>(disk));
    }

    // Presses and releases the debug key for the next level, then waits until the change is over.
    // The key stays down for one frame so that the press is seen, and it must be released or the
    // next call would not be a new press.
    void PressNext() {
        world->GetInput().PushKeyDown(Key::N);
        Step();
        world->GetInput().PushKeyUp(Key::N);
        FinishLevelChange();
    }

    std::shared_ptr<DiskContentFiles> disk;
};

TEST_F(AuthoredSceneTest, TheMainSceneLoadsWithItsAuthoredValues) {
    // Stops here with the path in the message if the data folder is not found, instead of failing
    // later on a missing scene.
    ASSERT_TRUE(disk->RootExists()) << DataRoot();
    LoadScene("scenes/main.json");
    ASSERT_TRUE(LevelManager::I);
    ASSERT_EQ(LevelManager::I->LevelGroups.size(), 2u);
    EXPECT_EQ(LevelManager::I->TotalLevelCount(), 4);
    GameManager* game = GameManager::Current();
    ASSERT_NE(game, nullptr);
    EXPECT_FLOAT_EQ(game->FadeOutTime, 0.1f);
    EXPECT_FLOAT_EQ(game->LevelEndTime, 2.0f);
    ASSERT_TRUE(FadeHandler::I);
    // The image sits on another object of the scene, so this also shows that references between
    // authored objects are resolved.
    ASSERT_TRUE(FadeHandler::I->_image);
    EXPECT_EQ(FadeHandler::I->_image->gameObject()->Name(), "Curtain");
    EXPECT_EQ(DebugManager::I->_nextLevelKey, Key::N);
    EXPECT_EQ(DebugManager::I->_previousLevelKey, Key::KeypadMinus)
        << "what is not authored keeps its default";
    EXPECT_TRUE(InputManager::I);

    // The part after the # picks one object out of the asset file.
    auto* price = LoadAsset<Tallowmere::UpgradeSystem::CoinRequirement>("upgrades/coins.json#price");
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->_cost, 10);
    auto* power = dynamic_cast<Tallowmere::UpgradeSystem::DefaultUpgrade*>(
        UpgradeManager::I->UpgradeCategories.at(0)->Upgrades.at(0).Get());
    ASSERT_NE(power, nullptr);
    // The same address means that the scene's reference and the direct load share one instance: a
    // change to its cost would show in both.
    EXPECT_EQ(power->Stages.at(0)._upgradeRequirements.at(0).Get(), price) << "one shared asset";
}

TEST_F(AuthoredSceneTest, TheLevelCycleRunsThroughTheAuthoredLevels) {
    LoadScene("scenes/main.json");
    // The first level is there only after a frame has run.
    Step();
    EXPECT_EQ(CurrentLevelName(), "Meadow");
    EXPECT_EQ(LevelManager::I->CurrentLevel()->transform()->Position(), Vector3(0.0f))
        << "levels stand at the origin";
    EXPECT_EQ(LevelProbe::Count("Meadow:initialized"), 1);

    // After the fourth level the cycle returns to the first. Each visit plays a fresh copy, so
    // Meadow has been awake twice by then and the others once. The conversion to a string makes
    // the comparison go by text and not by pointer.
    for (const char* next : {"Hill", "Cave", "Summit", "Meadow"}) {
        PressNext();
        EXPECT_EQ(CurrentLevelName(), next);
        EXPECT_TRUE(LevelManager::I->CurrentLevel()->IsActiveInHierarchy()) << next;
        EXPECT_EQ(LevelProbe::Count(std::string(next) + ":awake"), next == std::string("Meadow") ? 2 : 1);
    }
    // The scene-object template stays a template.
    int caves = 0;
    // The template and its played copy share a name. Cave has been played and left by now, so
    // exactly one inactive object with that name may remain.
    world->ForEachObject([&](GameObject* o) {
        if (o->Name() == "Cave") {
            ++caves;
            EXPECT_FALSE(o->IsActiveInHierarchy());
        }
    });
    EXPECT_EQ(caves, 1) << "the played copy is gone, the template stays";

    // A run through the authored scene: buy the upgrade with coins, win, and the result comes 2 s later.
    Coins().SetAmount(15);
    StartRun();
    auto& upgrades = *UpgradeManager::I;
    // The authored price is 10, so 15 coins leave 5.
    EXPECT_TRUE(upgrades.UpgradeCategories[0]->Upgrades[0]->TryApplyNextStage());
    EXPECT_EQ(Coins().Amount(), 5);
    // The bought stage raises the base amount of 1 to 2. The number gets this from the upgrade
    // manager's modifier handler, which has to be passed in.
    Tallowmere::ModifierSystem::ModifiableNumber worth(1, "Amount", {"Coin"}, true);
    EXPECT_EQ(worth.Get(upgrades.ModifierHandler), 2.0f);
    GameManager::Current()->FinishLevel(true);
    // Just longer than the authored level end time of 2 s, after which the result is reported.
    StepSeconds(2.1);
    EXPECT_EQ(LevelProbe::Count("Meadow:finished won"), 1);
    EXPECT_EQ(analytics.Count(ProgressionStatus::Complete), 1);
}

TEST_F(AuthoredSceneTest, TheTestContentPassesTheContentCheck) {
    ContentCheckReport report = CheckContent(disk, TypeRegistry::Global());
    // All issues are joined into one text, so a failure shows every one of them at once.
    std::string problems;
    for (const ContentIssue& issue : report.issues)
        problems += issue.ToString() + "\n";
    EXPECT_FALSE(report.HasProblems()) << problems;
    // A check that found no files would report no problems either, so the number is tested too. It
    // has to change when content files are added or removed.
    EXPECT_EQ(report.files, 5u);
}

TEST(GameTypesTest, RegistrationIsCompleteAndMayBeRepeated) {
    TypeRegistry types;
    // The game's types build on the framework's, which the framework registers itself.
    EXPECT_THROW(RegisterGameTypes(types), std::logic_error);
    Tallowmere::RegisterFrameworkTypes(types);
    RegisterGameTypes(types);
    const size_t count = types.Types().size();
    RegisterGameTypes(types);
    EXPECT_EQ(types.Types().size(), count);
    EXPECT_TRUE(types.CheckComplete().empty());
    for (const char* name : {"LevelManager",
                             "LevelGroup",
                             "GameManager",
                             "FadeHandler",
                             "DebugManager",
                             "ApplicationManager",
                             "PhysicsManager",
                             "InputManager",
                             "TransformSetter",
                             "GameResourceHolder",
                             "ResourceInt",
                             "ResourceDatabase",
                             "Modifier",
                             "ModifierHandler",
                             "DefaultUpgrade",
                             "UpgradeHolder",
                             "UpgradeStage",
                             "CoinRequirement",
                             "NotInLevelTwoRequirement",
                             "AddNumericModifier",
                             "UpgradeManager",
                             "UpgradeLoader",
                             "MotionController",
                             "MotPosFolSmoothly",
                             "CamController",
                             "CameraShake",
                             "SinusMovement"})
        EXPECT_NE(types.Find(name), nullptr) << name;
    EXPECT_NE(types.FindEnum("GameStates"), nullptr);
    EXPECT_NE(types.FindEnum("UpdateMethod"), nullptr);
    EXPECT_TRUE(types.Find("CoinRequirement")->IsDataAsset());
    EXPECT_TRUE(types.Find("AddNumericModifier")->IsDataAsset());
    EXPECT_TRUE(types.Find("ResourceDatabase")->IsDataAsset());
}

} // namespace
