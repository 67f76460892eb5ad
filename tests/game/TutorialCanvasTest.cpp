// The one-level tutorial canvas through the game's level cycle: shown on its level, hidden on the others,
// hidden when its level is finished and when it is left without being finished.

#include "tests/game/GameFlowFixture.h"

#include "game/Game/Onboarding/TutorialUIElement.h"

#include "engine/ui/CanvasGroup.h"

using namespace Tallowmere::Engine;
using namespace Tallowmere::Game;

namespace {

class TutorialCanvasTest : public Tallowmere::Testing::GameFlowFixture {
protected:
    // The game over three levels, no fades, with a tutorial canvas for level number `playOnLevel`.
    Scene CreateGameWithCanvas(int playOnLevel) {
        Scene scene = CreateGame({3}, 0.0f);
        GameObject* canvas = Create("Tutorial canvas", nullptr, false);
        group = canvas->AddComponent<CanvasGroup>();
        auto* element = canvas->AddComponent<TutorialUIElement>();
        element->_canvasGroup = group;
        element->_playOnLevel = playOnLevel;
        canvas->SetActive(true);
        return scene;
    }
    CanvasGroup* group = nullptr;
};

TEST_F(TutorialCanvasTest, ItIsVisibleOnlyOnTheLevelWhoseNumberItHolds) {
    for (int playOnLevel : {1, 2}) {
        SCOPED_TRACE(playOnLevel);
        Scene scene = CreateGameWithCanvas(playOnLevel);
        EXPECT_EQ(group->Alpha(), 0.0f) << "invisible from its creation";
        Step(); // the game starts on the first level
        for (int index : {0, 1, 2, 0}) {
            SCOPED_TRACE(index);
            scene.game->LoadLevel(index);
            EXPECT_EQ(group->Alpha(), index + 1 == playOnLevel ? 1.0f : 0.0f);
        }
        Restart();
    }
}

TEST_F(TutorialCanvasTest, ItHidesWhenItsLevelIsFinishedAndWhenItIsSkipped) {
    Scene scene = CreateGameWithCanvas(1);
    Step();
    ASSERT_EQ(group->Alpha(), 1.0f);
    StartRun();
    scene.game->FinishLevel(true);
    Step();
    EXPECT_EQ(group->Alpha(), 1.0f) << "still there during the pause before the result";
    StepSeconds(3.5);
    EXPECT_EQ(group->Alpha(), 0.0f) << "hidden with the result";

    scene.game->RestartLevel();
    ASSERT_EQ(group->Alpha(), 1.0f);
    scene.game->NextLevel(); // skipped, never finished
    EXPECT_EQ(group->Alpha(), 0.0f) << "not carried onto the next level";
}

} // namespace
