/*
 * Checks how LevelManager finds a level by index, copies its template, shows the copy and stores
 * the index. The fixture supplies templates named L0, L1 and so on, with two skies alternating
 * between groups, so a name and a sky tell which level was picked. Loading and showing are
 * separate steps: a load makes an inactive copy and updates the current level, sky and stored
 * index, and ActivateLoadedLevel then shows the copy and discards the level before it. A load that
 * fails has to leave the earlier state as it was.
 */
#include "tests/framework/LevelFlowFixture.h"

#include "framework/Core/LevelManager.h"

#include "engine/core/Application.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/RenderSettings.h"

#include <stdexcept>

using namespace Tallowmere::Engine;
using namespace Tallowmere::Core;

namespace {

class LevelManagerTest : public Tallowmere::Testing::LevelFlowFixture {};

TEST_F(LevelManagerTest, TenLevelsInGroupsOfFourAndSixWrapBothWays) {
    LevelManager* levels = CreateLevelManager({4, 6});
    ASSERT_EQ(levels->TotalLevelCount(), 10);
    struct Case {
        int index;
        const char* level;
        int sky;
    };
    // Groups of 4 and 6 put L0 to L3 under sky 0 and L4 to L9 under sky 1, so indices 3 and 4 lie
    // on either side of the border. Index 10 is one past the end, and -11 is more than a whole
    // cycle below zero.
    const Case cases[] = {{0, "L0", 0}, {3, "L3", 0},  {4, "L4", 1},  {5, "L5", 1},
                          {9, "L9", 1}, {10, "L0", 0}, {-1, "L9", 1}, {-11, "L9", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const TemplateRef<LevelBase>* level = nullptr;
        Material* sky = nullptr;
        ASSERT_TRUE(levels->TryGetLevel(c.index, level, sky));
        EXPECT_EQ(level->SceneObject()->Name(), c.level);
        EXPECT_EQ(sky, skies[static_cast<size_t>(c.sky)].get());

        // Nothing is activated in this loop, so sky, current index and stored index have to change
        // with the load itself.
        LevelBase* loaded = levels->LoadLevel(c.index);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->gameObject()->Name(), c.level);
        EXPECT_EQ(RenderSettings::Skybox(), skies[static_cast<size_t>(c.sky)].get());
        // In C++ the remainder of a negative number is not positive: -11 % 10 is -1, and adding 10
        // gives 9. The second remainder is for the other indices, where 3 + 10 = 13 has to come
        // back to 3.
        const int wrapped = ((c.index % 10) + 10) % 10;
        EXPECT_EQ(levels->CurrentLevelIndex(), wrapped);
        EXPECT_EQ(levels->Level(), wrapped) << "the stored index is the wrapped one";
    }
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0);
    EXPECT_FALSE(Application::IsQuitRequested());
}

TEST_F(LevelManagerTest, ALoadedLevelWaitsInactiveAtTheOriginAndReplacesTheOneBefore) {
    LevelManager* levels = CreateLevelManager({2});
    // A template placed away from the origin: the copy still starts there.
    levels->LevelGroups[0].Levels[1].SceneObject()->transform()->SetPosition({5, 0, 3});
    LevelBase* first = levels->LoadLevel(0);
    levels->ActivateLoadedLevel();
    EXPECT_TRUE(first->gameObject()->IsActiveInHierarchy());
    EXPECT_EQ(Tallowmere::Testing::LevelProbe::Count("L0:awake"), 1);

    LevelBase* second = levels->LoadNextLevel();
    // Between load and activation both levels exist: the old one is still shown while the new one
    // waits.
    EXPECT_EQ(levels->PreviousLevel(), first->gameObject());
    EXPECT_EQ(levels->CurrentLevel(), second->gameObject());
    EXPECT_FALSE(second->gameObject()->IsActiveSelf()) << "nothing of it runs before it is shown";
    EXPECT_EQ(Tallowmere::Testing::LevelProbe::Count("L1:awake"), 0);
    EXPECT_EQ(second->transform()->Position(), Vector3(0.0f));
    EXPECT_EQ(second->transform()->Rotation(), Quat::Identity);
    EXPECT_EQ(second->transform()->Parent(), nullptr);

    levels->ActivateLoadedLevel();
    EXPECT_FALSE(first->gameObject()->IsActiveSelf());
    // Destruction is deferred, so the old level can still be read through its raw pointer here,
    // but no longer after the step below.
    EXPECT_TRUE(first->gameObject()->IsDestroyRequested());
    EXPECT_TRUE(second->gameObject()->IsActiveInHierarchy());
    Step();
    EXPECT_EQ(levels->PreviousLevel(), nullptr) << "destroyed at the end of the frame";
}

TEST_F(LevelManagerTest, PreviousFromTheFirstLevelIsTheLast) {
    LevelManager* levels = CreateLevelManager({4, 6});
    levels->LoadLevel(0);
    // One below index 0 is -1, which wraps to 9; the next level after 9 is 10, which wraps to 0.
    LevelBase* last = levels->LoadPreviousLevel();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->gameObject()->Name(), "L9");
    EXPECT_EQ(levels->CurrentLevelIndex(), 9);
    EXPECT_EQ(levels->LoadNextLevel()->gameObject()->Name(), "L0");
    EXPECT_FALSE(Application::IsQuitRequested());
}

TEST_F(LevelManagerTest, TheStoredLevelIsAlwaysInsideTheCycle) {
    LevelManager* levels = CreateLevelManager({4, 6});
    // 23 wraps to 3 after two full cycles, and -20 is an exact multiple that must give 0 and not
    // 10.
    const std::pair<int, int> cases[] = {{7, 7}, {10, 0}, {23, 3}, {-1, 9}, {-20, 0}};
    for (auto [value, stored] : cases) {
        levels->SetLevel(value);
        // The fallback of -100 can never be a wrapped index, so a value that was not written would
        // show.
        EXPECT_EQ(PlayerPrefs::GetInt("Level", -100), stored) << value;
        EXPECT_EQ(levels->Level(), stored) << value;
    }
    levels->SetCompletedLevels(4);
    EXPECT_EQ(PlayerPrefs::GetInt("CompletedLevels"), 4);
    EXPECT_EQ(levels->CompletedLevels(), 4);
}

TEST_F(LevelManagerTest, WithNoLevelsNothingIsDividedByZeroAndTheGameQuits) {
    // This quiets the console only; the fixture's log still counts the warnings checked below.
    Log::SetConsoleLevel(LogLevel::Error); // a warning per lookup
    auto* levels = Create("Levels")->AddComponent<LevelManager>();
    EXPECT_EQ(levels->TotalLevelCount(), 0);
    levels->SetLevel(5);
    EXPECT_EQ(levels->Level(), 5) << "kept as it is while there are no levels";

    EXPECT_EQ(levels->LoadLevel(3), nullptr);
    // LoadLevel repeats a failed lookup and each try logs one warning, while the final warning
    // comes once, after it gives up.
    EXPECT_EQ(log.Count(LogLevel::Warning, "Level 3 could not be found"), LevelManager::kLoadAttempts);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Level could not be found. Exiting..."), 1);
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_EQ(levels->CurrentLevel(), nullptr);
    EXPECT_EQ(levels->Level(), 5) << "a level that was not loaded is not stored";
}

TEST_F(LevelManagerTest, AnEmptyTemplateIsAMissingLevelAndChangesNothing) {
    LevelManager* levels = CreateLevelManager({3});
    // The slot stays in the list, so the total is still 3 and index 1 is found; the load fails
    // only on the empty reference.
    levels->LevelGroups[0].Levels[1] = TemplateRef<LevelBase>();
    LevelBase* first = levels->LoadLevel(0);
    levels->ActivateLoadedLevel();

    EXPECT_EQ(levels->LoadNextLevel(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Level could not be found. Exiting..."), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Level 1 could not be found"), 0) << "the index exists";
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_EQ(levels->CurrentLevel(), first->gameObject());
    EXPECT_EQ(levels->CurrentLevelIndex(), 0);
    EXPECT_EQ(levels->Level(), 0);
}

TEST_F(LevelManagerTest, ATemplateThatCannotBeCopiedChangesNothing) {
    LevelManager* levels = CreateLevelManager({3});
    levels->LevelGroups[0].Levels[1] =
        TemplateRef<LevelBase>(Create("No level", nullptr, false)); // no LevelBase
    // The fixture's in-memory content tree has no file at this path, so the reference is not empty
    // but cannot be resolved when the level is loaded.
    levels->LevelGroups[0].Levels[2] = TemplateRef<LevelBase>(std::string("levels/missing.json"));
    LevelBase* first = levels->LoadLevel(0);
    Material* sky = RenderSettings::Skybox();
    for (int index : {1, 2}) {
        SCOPED_TRACE(index);
        EXPECT_ANY_THROW(levels->LoadLevel(index));
        EXPECT_EQ(levels->CurrentLevel(), first->gameObject());
        EXPECT_EQ(levels->PreviousLevel(), nullptr);
        EXPECT_EQ(levels->CurrentLevelIndex(), 0);
        EXPECT_EQ(levels->Level(), 0) << "a stored index that cannot be loaded would fail every launch";
        EXPECT_EQ(RenderSettings::Skybox(), sky);
    }
    // A failed copy reaches the caller as an exception, whereas an empty template gives null and a
    // request to quit.
    EXPECT_FALSE(Application::IsQuitRequested());
}

TEST_F(LevelManagerTest, AGroupWithoutSkyKeepsTheSkyThatIsShown) {
    LevelManager* levels = CreateLevelManager({1, 1});
    // Group 1 would otherwise bring the second sky, so finding the first one after both loads
    // shows that a null sky is passed over.
    levels->LevelGroups[1].Skybox = nullptr;
    levels->LoadLevel(0);
    levels->LoadLevel(1);
    EXPECT_EQ(RenderSettings::Skybox(), skies[0].get());
}

} // namespace
