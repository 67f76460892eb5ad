// The upgrade panels of the start screen: what they show, buying with a tap, and the panels' faults
// (a bad index, a button refreshed while its panel is hidden).

#include "UpgradePanelFixture.h"

#include "game/Game/Screens/Upgrades/UpgradeGuiContainer.h"
#include "game/Game/Screens/Upgrades/UpgradeGuiDisplay.h"
#include "game/Game/Screens/Upgrades/UpgradeGuiDisplayParent.h"
#include "game/Game/Screens/Upgrades/UpgradeMenu.h"

#include <gtest/gtest.h>

using namespace Tallowmere::Engine;
using namespace Tallowmere::Game;
using Tallowmere::Core::LevelBehaviour;

namespace Tallowmere::Testing {
namespace {

// A level-aware component registered after the panels.
class LevelProbe final : public LevelBehaviour {
public:
    int initialized = 0;
    void OnLevelInitialized() override { ++initialized; }
};

// Drives the panel scene with taps and level events. The labels follow a purchase at once, but the
// look of the button and the hint change only with a level-initialized event, so the tests fire
// that event by hand wherever a new look is expected.
class UpgradeScreenTest : public UpgradePanelFixture {
protected:
    // The scene, its first frame, then the level-initialized event.
    Panel Start(int coins, int bought = 0) {
        // The order matters: the panel has to exist before the Step that runs its first frame, and
        // the same Step loads the balance on which the button's look depends when the event comes.
        BuildScene(coins, bought);
        Panel panel = MakePanel(0);
        Step();
        LevelBehaviour::TriggerLevelInitialized();
        return panel;
    }
    // The bus flag, the button colour and the hint change together. The button's own Interactable
    // stays true in both cases, because a tap on a disabled-looking panel must still reach the bus
    // to run the failure effect.
    void ExpectLooksEnabled(const Panel& panel, bool enabled) {
        EXPECT_EQ(panel.bus->interactable, enabled);
        EXPECT_EQ(ButtonColor(panel),
                  enabled ? panel.button->colors.normalColor : panel.button->colors.disabledColor);
        EXPECT_TRUE(panel.button->Interactable()) << "the button itself stays tappable";
        EXPECT_EQ(panel.ui->_upgradeNowText->IsActiveSelf(), enabled) << "the hint";
    }
};

TEST_F(UpgradeScreenTest, AFullyBoughtUpgradeShowsMaxAndLevelFourWithItsButtonDisabled) {
    // All three stages of Power are saved as bought. The level shown is the number of bought
    // stages plus one, so 3 gives "Lv. 4".
    Panel panel = Start(1000, 3);
    EXPECT_TRUE(power->IsFullyUpgraded());
    EXPECT_EQ(Text(panel.ui->_valueText), "MAX");
    EXPECT_EQ(Text(panel.ui->_levelText), "Lv. 4");
    ExpectLooksEnabled(panel, false);

    // 1000 coins would cover any of the prices, so the refusal comes from having no stage left to
    // buy.
    Tap(panel.button);
    EXPECT_TRUE(panel.bus->juiceFailed.IsRunning);
    EXPECT_FALSE(panel.bus->juiceApplied.IsRunning);
    EXPECT_EQ(Coins().Amount(), 1000);
}

TEST_F(UpgradeScreenTest, ATapWithTooFewCoinsRunsTheFailureEffectAndChangesNothing) {
    Panel panel = Start(150);
    EXPECT_EQ(Text(panel.ui->_levelText), "Lv. 1");
    EXPECT_EQ(Text(panel.ui->_valueText), "100");
    ExpectLooksEnabled(panel, true);

    Coins().SetAmount(99); // spent elsewhere after the panel was shown
    Tap(panel.button);
    EXPECT_TRUE(panel.bus->juiceFailed.IsRunning);
    EXPECT_EQ(haptics.Count(HapticKind::Failure), 1);
    EXPECT_FALSE(panel.bus->juiceApplied.IsRunning);
    EXPECT_FALSE(panel.particles->IsPlaying());
    EXPECT_EQ(Coins().Amount(), 99);
    EXPECT_EQ(power->NextStageIndex(), 0);
    EXPECT_EQ(Text(panel.ui->_levelText), "Lv. 1");
    EXPECT_EQ(Text(panel.ui->_valueText), "100");
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0) << "a failed purchase logs nothing";

    // A button shown disabled answers with the failure effect without trying.
    StepSeconds(0.5);
    LevelBehaviour::TriggerLevelInitialized();
    ExpectLooksEnabled(panel, false);
    Coins().SetAmount(500);
    Tap(panel.button);
    EXPECT_TRUE(panel.bus->juiceFailed.IsRunning);
    EXPECT_EQ(power->NextStageIndex(), 0);
}

TEST_F(UpgradeScreenTest, BuyingPaysAndRefreshesTheWholeCardAtOnce) {
    Panel panel = Start(350);
    Tap(panel.button);
    EXPECT_EQ(Coins().Amount(), 250);
    EXPECT_EQ(Text(panel.ui->_levelText), "Lv. 2");
    EXPECT_EQ(Text(panel.ui->_valueText), "200");
    EXPECT_TRUE(panel.bus->juiceApplied.IsRunning);
    EXPECT_TRUE(panel.particles->IsPlaying());
    const Vector3 button = panel.button->transform()->Position();
    const Vector3 expected = camera->ScreenToWorldPoint(Vector3(button.x, button.y, 10));
    EXPECT_NEAR((panel.particles->transform()->Position() - expected).x, 0, 1e-3f);
    EXPECT_NEAR((panel.particles->transform()->Position() - expected).y, 0, 1e-3f);
    EXPECT_NEAR((panel.particles->transform()->Position() - expected).z, 0, 1e-3f);

    StepSeconds(0.5);
    Tap(panel.button);
    EXPECT_EQ(Coins().Amount(), 50);
    EXPECT_EQ(Text(panel.ui->_levelText), "Lv. 3");
    EXPECT_EQ(Text(panel.ui->_valueText), "300");
    // 50 coins left for a price of 300: the card says so at once, not at the next level.
    ExpectLooksEnabled(panel, false);

    StepSeconds(0.5);
    Tap(panel.button); // 50 coins for a price of 300
    EXPECT_TRUE(panel.bus->juiceFailed.IsRunning);
    EXPECT_EQ(Text(panel.ui->_levelText), "Lv. 3");

    LevelBehaviour::TriggerLevelInitialized();
    ExpectLooksEnabled(panel, false);
    Coins().SetAmount(300);
    LevelBehaviour::TriggerLevelInitialized();
    ExpectLooksEnabled(panel, true);
    StepSeconds(0.5);
    Tap(panel.button);
    EXPECT_EQ(Coins().Amount(), 0);
    EXPECT_EQ(Text(panel.ui->_levelText), "Lv. 4");
    EXPECT_EQ(Text(panel.ui->_valueText), "MAX");
    EXPECT_EQ(StoredInt("PowerUpgradeStage"), 3);
}

TEST_F(UpgradeScreenTest, AnIndexThatNamesNoUpgradeIsReportedAndTheOtherComponentsStillHearTheLevel) {
    BuildScene(1000);
    // The panels are 560 high and 600 apart, so they do not overlap and a tap meets one button
    // only.
    Panel good = MakePanel(0, nullptr, Vector2(0, 600));
    // The category holds a single upgrade, so 0 is its only valid index; 5 lies past the end and
    // -1 before the start.
    Panel past = MakePanel(5);
    Panel negative = MakePanel(-1, nullptr, Vector2(0, -600));
    // Created after the panels, so an exception escaping from one of them would end the event
    // before it got here.
    auto* probe = Create("Probe")->AddComponent<LevelProbe>();
    Step();
    LevelBehaviour::TriggerLevelInitialized();
    EXPECT_EQ(probe->initialized, 1) << "the event reached every component";
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "the first upgrade category has no upgrade at index 5 (it holds 1)"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no upgrade at index -1"));
    EXPECT_EQ(Text(good.ui->_levelText), "Lv. 1");
    for (const Panel* panel : {&past, &negative}) {
        ExpectLooksEnabled(*panel, false);
        // The level label keeps the empty text it was created with.
        EXPECT_EQ(Text(panel->ui->_levelText), "");
        Tap(panel->button);
        EXPECT_TRUE(panel->bus->juiceFailed.IsRunning);
    }
    EXPECT_EQ(Coins().Amount(), 1000);

    // Tapping a panel whose index went bad after it was shown.
    good.ui->UpgradeIndex = 3;
    // The button still looks enabled, because no event has come since the index changed. The tap
    // therefore gets as far as looking up the upgrade, finds none and takes no coins.
    Tap(good.button);
    EXPECT_TRUE(good.bus->juiceFailed.IsRunning);
    EXPECT_EQ(Coins().Amount(), 1000);
    LevelBehaviour::TriggerLevelFinished(true); // looked up again, quietly
}

TEST_F(UpgradeScreenTest, AButtonIsRefreshedAlsoWhileItsPanelIsHidden) {
    BuildScene(50);
    GameObject* upgradeParent = Create("Upgrade parent", canvas->transform());
    Panel panel = MakePanel(0, upgradeParent->transform());
    Step();
    // 50 coins against a price of 100, so the panel starts out disabled.
    LevelBehaviour::TriggerLevelInitialized();
    ExpectLooksEnabled(panel, false);

    upgradeParent->SetActive(false); // the first level hides the upgrades
    Coins().SetAmount(500);
    // The only event between the new balance and the check, and it arrives while the parent is
    // inactive. A bus that listened only while visible would miss it.
    LevelBehaviour::TriggerLevelInitialized();
    upgradeParent->SetActive(true);
    ExpectLooksEnabled(panel, true);
    Tap(panel.button);
    EXPECT_EQ(power->NextStageIndex(), 1);

    // The same in the other direction: an enabled button has to turn disabled while it is hidden,
    // with 0 coins against the second price of 200.
    upgradeParent->SetActive(false);
    Coins().SetAmount(0);
    LevelBehaviour::TriggerLevelInitialized();
    upgradeParent->SetActive(true);
    ExpectLooksEnabled(panel, false);
}

TEST_F(UpgradeScreenTest, TheSampleViewsListAnUpgradeAndItsStages) {
    // One stage is already bought, so stage 1 is next, and 250 coins cover its price of 200.
    BuildScene(250, 1);
    Step();
    EXPECT_EQ(power->NextStageIndex(), 1);
    power->Stages[1].Name = "Heavier";
    power->Stages[1].Description = "Hits harder.";
    // With the override the entry's title becomes the stage's UpgradeName, "Power II". The row in
    // the stage list shows the stage's own Name, "Heavier".
    power->Stages[1].OverrideUpgradeName = true;
    power->Stages[1].UpgradeName = "Power II";

    // One entry of the list of upgrades, with the texts of its next stage.
    Button* open = UIFactory::CreateButton("Open", canvas->transform(), "Open");
    // Inactive until its references are set, because it fills its labels when it starts.
    GameObject* entry = Create("Entry", canvas->transform(), false);
    auto* container = entry->AddComponent<UpgradeGuiContainer>();
    container->_button = open;
    container->_titleLabel = UIFactory::CreateText("Title", canvas->transform(), "");
    container->_descriptionLabel = UIFactory::CreateText("Description", canvas->transform(), "");
    container->_upgrade = power;
    entry->SetActive(true);
    Step(); // it shows its upgrade when it starts
    EXPECT_EQ(Text(container->_titleLabel), "Power II");
    EXPECT_EQ(Text(container->_descriptionLabel), "New description.");
    UpgradeSystem::Upgrade* opened = nullptr;
    // The container hands over its upgrade through this callback; opening the stage view is left
    // to whoever listens.
    container->OnOpenButtonClick.Add([&](UpgradeSystem::Upgrade* u) { opened = u; });
    open->Press();
    EXPECT_EQ(opened, power);

    // The stage list: one row per stage from a row template.
    GameObject* row =
        UIFactory::CreateElement("Row", templates->transform(), Vector2(900, 160))->gameObject();
    auto* display = row->AddComponent<UpgradeGuiDisplay>();
    display->TitleLabel = UIFactory::CreateText("Name", row->transform(), "");
    display->DescriptionLabel = UIFactory::CreateText("Text", row->transform(), "");
    display->Button = UIFactory::CreateButton("Unlock", row->transform(), "");
    GameObject* list = UIFactory::CreateElement("Stages", canvas->transform())->gameObject();
    auto* parent = Create("Stage view", canvas->transform(), false)->AddComponent<UpgradeGuiDisplayParent>();
    parent->_listParent = list->transform();
    // An object in the scene serves as the template. ShowUpgrade puts one copy of it per stage
    // under the list, in stage order.
    parent->_rowTemplate.SetSceneObject(row);
    parent->_titleLabel = UIFactory::CreateText("Heading", canvas->transform(), "");
    auto* menu = Create("Menu")->AddComponent<UpgradeMenu>();
    menu->_upgradesList = entry;
    menu->_upgradeDisplay = parent;

    // Hides the list entry and shows the stage view. The heading is the upgrade's own name, not
    // the override of its next stage.
    menu->ShowUpgrade(power);
    EXPECT_FALSE(entry->IsActiveSelf());
    EXPECT_TRUE(parent->gameObject()->IsActiveSelf());
    EXPECT_EQ(Text(parent->_titleLabel), "Power");
    ASSERT_EQ(list->transform()->ChildCount(), 3);
    // Stage 0 is bought, stage 1 is next and affordable, and stage 2 has to wait for stage 1. Only
    // stage 1 was given a name, so the others show the default one.
    struct Expected {
        const char* label;
        bool enabled;
        const char* name;
    } expected[] = {{"Already Purchased", false, "Stage Name"},
                    {"Unlock", true, "Heavier"},
                    {"Not Unlocked", false, "Stage Name"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto* shown = list->transform()->GetChild(i)->gameObject()->GetComponent<UpgradeGuiDisplay>();
        EXPECT_EQ(shown->StageIndex, i);
        EXPECT_EQ(shown->IsNextStage, i == 1);
        EXPECT_EQ(Text(shown->TitleLabel), expected[i].name);
        EXPECT_EQ(shown->Button->IsEnabled(), expected[i].enabled);
        EXPECT_EQ(shown->Button->gameObject()->GetComponentInChildren<UIText>(true)->text, expected[i].label);
    }
    // Less than stage 1's price of 200. The row is initialized again with the same upgrade and
    // index, so that it checks the requirements against the new balance and turns from "Unlock" to
    // disabled.
    Coins().SetAmount(100);
    auto* next = list->transform()->GetChild(1)->gameObject()->GetComponent<UpgradeGuiDisplay>();
    next->Initialize(power, 1);
    EXPECT_EQ(next->Button->gameObject()->GetComponentInChildren<UIText>(true)->text, "Requirements Not Met");
    EXPECT_FALSE(next->Button->IsEnabled());
}

} // namespace
} // namespace Tallowmere::Testing
