#include "UpgradeKinds.h"

#include "framework/UpgradeSystem/Examples/CurrencyRequired.h"
#include "framework/UpgradeSystem/Examples/ExampleModifier.h"
#include "framework/UpgradeSystem/Examples/UpgradeExample.h"
#include "framework/UpgradeSystem/Requirements/CoinRequirement.h"
#include "framework/UpgradeSystem/Requirements/LevelRequired.h"
#include "framework/UpgradeSystem/UpgradeHolder.h"

#include "tests/framework/EconomyFixture.h"

using namespace Tallowmere::Engine;
using namespace Tallowmere::UpgradeSystem;
using namespace Tallowmere::Testing;

namespace {

class UpgradeTest : public EconomyFixture {
protected:
    // The counter is static and would carry its value into the next test, so it is reset whenever
    // a fixture goes away.
    ~UpgradeTest() override { UpgradeExample::Currency = 0; }

    // Builds an upgrade whose display name and key are the same text, with the given number of
    // default stages. Tests fill in requirements and modifiers afterwards.
    template <class Kind = RecordingUpgrade>
    Kind* MakeUpgrade(int stages, const char* name = "Power") {
        auto* upgrade = Create(name)->AddComponent<Kind>();
        upgrade->UpgradeName = name;
        upgrade->Key = name;
        upgrade->Stages.resize(static_cast<size_t>(stages));
        // Only the recording kind has a journal member, so the assignment must be dropped at
        // compile time for other kinds.
        if constexpr (std::is_same_v<Kind, RecordingUpgrade>) upgrade->journal = &journal;
        // The callbacks count for the whole fixture: with several upgrades in one test, the two
        // counters hold the sum over all of them.
        upgrade->OnActivateUpgrade.Add([this] { ++activations; });
        upgrade->OnDeactivateUpgrade.Add([this] { ++deactivations; });
        return upgrade;
    }
    FixedRequirement* Requirement(float degree, const char* name = "req") {
        auto* requirement = Asset<FixedRequirement>();
        requirement->degree = degree;
        requirement->name = name;
        requirement->journal = &journal;
        return requirement;
    }
    CountingModifier* Modifier(const char* name) {
        auto* modifier = Asset<CountingModifier>();
        modifier->name = name;
        modifier->journal = &journal;
        return modifier;
    }
    CoinRequirement* Price(int cost) {
        auto* price = Asset<CoinRequirement>();
        price->_cost = cost;
        return price;
    }
    // Sets the balance rather than adding to it. The holder is created on the first call only, so
    // a test can call this again to start over with another amount.
    void GiveCoins(int coins) {
        if (!Tallowmere::Core::GameResourceHolder::I) CreateCoinHolder();
        Coins().SetAmount(coins);
    }

    // Shared by all recording objects of a test, which is what makes the order between hooks,
    // modifiers and requirements visible.
    Journal journal;
    int activations = 0;
    int deactivations = 0;
};

TEST_F(UpgradeTest, StagesAreBoughtInOrderUntilFullyUpgraded) {
    RecordingUpgrade* upgrade = MakeUpgrade(3);
    CountingModifier* first = Modifier("first");
    CountingModifier* second = Modifier("second");
    upgrade->Stages[0]._modifiers = {first};
    upgrade->Stages[1]._modifiers = {second};
    // The current stage is the one before the next stage, so -1 means that nothing is applied.
    // After three purchases the pair is 2 and 3.
    EXPECT_EQ(upgrade->CurrentStageIndex(), -1);
    EXPECT_FALSE(upgrade->HasBeenApplied());

    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(upgrade->TryApplyNextStage()) << i;
    EXPECT_TRUE(upgrade->IsFullyUpgraded());
    EXPECT_EQ(upgrade->CurrentStageIndex(), 2);
    EXPECT_EQ(upgrade->NextStageIndex(), 3);
    EXPECT_FALSE(upgrade->TryApplyNextStage());
    EXPECT_EQ(first->active, 1) << "earlier stages stay on";
    EXPECT_EQ(second->active, 1);
    EXPECT_EQ(activations, 3);
    // The third stage has no modifiers, so no "on" entry stands between its process and applied
    // entries. The refused fourth attempt adds nothing, not even a custom check.
    EXPECT_EQ(journal, (Journal{"custom 0", "process 0", "on first", "applied 0", "custom 1", "process 1",
                                "on second", "applied 1", "custom 2", "process 2", "applied 2"}));

    // The unchecked calls throw at the ends of the stage list, where the trying call returns
    // false. The index must be unchanged after the exception, here 3 and below 0.
    EXPECT_THROW(upgrade->ApplyNextStage(), std::out_of_range);
    EXPECT_EQ(upgrade->NextStageIndex(), 3);
    RecordingUpgrade* fresh = MakeUpgrade(2, "Fresh");
    EXPECT_THROW(fresh->RevertCurrentStage(true), std::out_of_range);
    EXPECT_EQ(fresh->NextStageIndex(), 0);
}

TEST_F(UpgradeTest, ARequirementBelowOneBlocksThePurchase) {
    // Requirement "a" is met, so the outcome hangs on "b" alone. The threshold is exactly 1: 0.99
    // blocks the purchase, and a surplus such as 2.0 counts as met.
    const std::pair<float, bool> cases[] = {{0.0f, false}, {0.99f, false}, {1.0f, true}, {2.0f, true}};
    for (auto [degree, bought] : cases) {
        SCOPED_TRACE(degree);
        RecordingUpgrade* upgrade = MakeUpgrade(1);
        upgrade->Stages[0]._upgradeRequirements = {Requirement(1.0f, "a"), Requirement(degree, "b")};
        EXPECT_EQ(upgrade->AreRequirementsMetForStage(0), bought);
        EXPECT_EQ(upgrade->TryApplyNextStage(), bought);
        EXPECT_EQ(upgrade->NextStageIndex(), bought ? 1 : 0);
    }
}

TEST_F(UpgradeTest, TheCustomCheckRunsFirstAndOnlyForTheNextStage) {
    RecordingUpgrade* upgrade = MakeUpgrade(1);
    FixedRequirement* requirement = Requirement(1.0f);
    upgrade->Stages[0]._upgradeRequirements = {requirement};
    upgrade->customMet = false;
    EXPECT_FALSE(upgrade->AreRequirementsMetForNextStage());
    // The count of 0 shows that a failed custom check ends the question before a requirement is
    // evaluated.
    EXPECT_EQ(requirement->evaluations, 0);
    EXPECT_TRUE(upgrade->AreRequirementsMetForStage(0)) << "the stage check does not ask the kind";
}

TEST_F(UpgradeTest, IgnoredRequirementsMakeAStageFreeButNotWhenTheUpgradeIsClosed) {
    RecordingUpgrade* upgrade = MakeUpgrade(2);
    FixedRequirement* unmet = Requirement(0.0f, "unmet");
    // The requirement has degree 0 and would block the purchase. Ignoring it lifts the check and
    // skips the payment as well.
    upgrade->Stages[0].IgnoreRequirements = true;
    upgrade->Stages[0]._upgradeRequirements = {unmet};
    EXPECT_TRUE(upgrade->TryApplyNextStage());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "consume unmet"), 0) << "consumes nothing";

    // A stage with nothing at all: only the index moves and the event comes.
    journal.clear();
    EXPECT_TRUE(upgrade->TryApplyNextStage());
    EXPECT_EQ(journal, (Journal{"custom 1", "process 1", "applied 1"}));
    EXPECT_EQ(activations, 2);

    RecordingUpgrade* closed = MakeUpgrade(2, "Closed");
    // The first stage would be free, so the refusals below can only come from the closed upgrade.
    closed->Stages[0].IgnoreRequirements = true;
    closed->IsUpgradable = false;
    // The loop runs one index past either end of the two stages: a closed upgrade answers false
    // there too and does not throw.
    for (int i = -1; i <= 2; ++i)
        EXPECT_FALSE(closed->AreRequirementsMetForStage(i)) << i;
    EXPECT_FALSE(closed->TryApplyNextStage());
}

TEST_F(UpgradeTest, RevertingTakesTheStageBackAndRefundsIt) {
    RecordingUpgrade* upgrade = MakeUpgrade(3);
    CountingModifier* first = Modifier("first");
    CountingModifier* second = Modifier("second");
    upgrade->Stages[0]._modifiers = {first};
    upgrade->Stages[1]._modifiers = {second};
    upgrade->Stages[1]._upgradeRequirements = {Requirement(1.0f, "price")};
    upgrade->TryApplyNextStage();
    upgrade->TryApplyNextStage();
    journal.clear();

    upgrade->RevertCurrentStage(true);
    EXPECT_EQ(upgrade->NextStageIndex(), 1);
    EXPECT_EQ(second->active, 0);
    EXPECT_EQ(first->active, 1) << "the stage that stays counts once, not twice";
    EXPECT_EQ(journal, (Journal{"off second", "give back price", "refund 1", "reverted 1"}))
        << "only the reverted stage is switched off, and nothing is switched on again";
    EXPECT_EQ(deactivations, 1);
    EXPECT_EQ(activations, 2) << "the two purchases";

    journal.clear();
    upgrade->RevertCurrentStage(false);
    EXPECT_EQ(journal, (Journal{"off first", "reverted 0"}));
    EXPECT_EQ(first->active, 0);
    EXPECT_FALSE(upgrade->HasBeenApplied());
}

TEST_F(UpgradeTest, BringingBackTheLastLevelSwitchesOnOnlyWhatIsOff) {
    RecordingUpgrade* upgrade = MakeUpgrade(3);
    CountingModifier* first = Modifier("first");
    CountingModifier* second = Modifier("second");
    upgrade->Stages[0]._modifiers = {first};
    upgrade->Stages[1]._modifiers = {second};
    upgrade->TryApplyNextStage();
    upgrade->TryApplyNextStage();
    journal.clear();
    upgrade->BringBackLastUpgradeLevel();
    upgrade->BringBackLastUpgradeLevel();
    EXPECT_TRUE(journal.empty()) << "every applied stage is on already";
    EXPECT_EQ(first->active, 1);
    EXPECT_EQ(second->active, 1);
    upgrade->RevertCurrentStage(false);
    upgrade->BringBackLastUpgradeLevel();
    EXPECT_EQ(second->active, 0) << "a reverted stage is not applied";
    EXPECT_EQ(first->active, 1);
}

TEST_F(UpgradeTest, StagesArePresentedWithTheTextsInEffect) {
    RecordingUpgrade* upgrade = MakeUpgrade(2);
    upgrade->UpgradeName = "Coins";
    upgrade->Description = "More coins.";
    upgrade->Stages[1].OverrideUpgradeName = true;
    upgrade->Stages[1].UpgradeName = "Golden coins";
    upgrade->Stages[1].OverrideUpgradeDescription = true;
    upgrade->Stages[1].UpgradeDescription = "Much more.";
    upgrade->Stages[1].Name = "Second";
    upgrade->Stages[1]._modifiers = {Modifier("m")};

    // An index before the first or after the last stage is no error: the result carries the
    // upgrade's own texts and no stage.
    for (int outside : {-1, 2}) {
        UpgradeData data = upgrade->GetDataAtStage(outside);
        EXPECT_FALSE(data.Stage.has_value()) << outside;
        EXPECT_EQ(data.Name, "Coins");
        EXPECT_EQ(data.Description, "More coins.");
    }
    // Stage 0 overrides nothing, so the upgrade's own name shows through.
    EXPECT_EQ(upgrade->GetDataAtStage(0).Name, "Coins");
    UpgradeData second = upgrade->GetDataAtStage(1);
    EXPECT_EQ(second.Name, "Golden coins");
    EXPECT_EQ(second.Description, "Much more.");
    ASSERT_TRUE(second.Stage.has_value());
    EXPECT_EQ(second.Stage->Name, "Second");
    // Equal addresses show that the data refers to the stage's list without copying it. It must
    // not be used after that list is changed or destroyed.
    EXPECT_EQ(second.Stage->Modifiers.data(), upgrade->Stages[1]._modifiers.data()) << "the stage's own list";

    EXPECT_FALSE(upgrade->GetDataAtCurrentStage().Stage.has_value()) << "nothing applied";
    // Stage 0 was never given a name, so this is the default text of a stage.
    EXPECT_EQ(upgrade->GetDataAtNextStage().Stage->Name, "Stage Name");
    std::vector<std::string> names;
    for (const UpgradeData& data : upgrade->GetDataAtAllStages())
        names.push_back(data.Name);
    // One entry per stage in stage order, with the overrides already worked in.
    EXPECT_EQ(names, (std::vector<std::string>{"Coins", "Golden coins"}));
}

TEST_F(UpgradeTest, HoldersFindUpgradesByKey) {
    auto* holder = Create("Category")->AddComponent<UpgradeHolder>();
    RecordingUpgrade* power = MakeUpgrade(1, "Power");
    RecordingUpgrade* again = MakeUpgrade(1, "Power");
    // Keys need not be unique. The search follows the list order, so the second upgrade cannot be
    // reached by its key.
    holder->Upgrades = {power, again};
    EXPECT_EQ(&holder->GetUpgrade("Power"), power) << "the first with the key";
    // The exception is caught by hand because its text matters too. The failure after the call
    // covers the case that nothing is thrown.
    try {
        holder->GetUpgrade("Speed");
        ADD_FAILURE() << "no exception";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Upgrade with name \"Speed\" not found!");
    }
    // An unknown key is an error even for the trying call. It returns false only for a refused
    // purchase or a closed holder.
    EXPECT_THROW(holder->TryApplyUpgrade("Speed"), std::out_of_range);

    EXPECT_TRUE(holder->TryApplyUpgrade("Power"));
    EXPECT_EQ(power->NextStageIndex(), 1);
    EXPECT_FALSE(holder->TryApplyUpgrade("Power")) << "fully upgraded";

    // The holder's own flag is tested before the lookup, so the same unknown key now gives false
    // where it threw above.
    holder->IsUpgradable = false;
    EXPECT_FALSE(holder->TryApplyUpgrade("Speed")) << "a closed holder does not look the key up";
}

TEST_F(UpgradeTest, TheRequirementTextHasALinePerRequirement) {
    CreateCoinHolder();
    UpgradeStage stage;
    stage._upgradeRequirements = {Price(150)};
    EXPECT_EQ(stage.GetUpgradeRequirementsDisplay(false), "150$\n");
    // A level requirement has an empty text but still gets its line break, so the result ends in
    // two of them.
    stage._upgradeRequirements.push_back(Asset<LevelRequired>());
    EXPECT_EQ(stage.GetUpgradeRequirementsDisplay(false), "150$\n\n");
    stage.IgnoreRequirements = true;
    EXPECT_EQ(stage.GetUpgradeRequirementsDisplay(true), "150$\n\n") << "shown even when ignored";
}

TEST_F(UpgradeTest, ABuyWithTooFewCoinsFailsAndChangesNothing) {
    GiveCoins(99);
    RecordingUpgrade* upgrade = MakeUpgrade(1);
    CountingModifier* modifier = Modifier("m");
    upgrade->Stages[0]._upgradeRequirements = {Price(100)};
    upgrade->Stages[0]._modifiers = {modifier};
    // A refused purchase leaves no trace: the balance, the stage index, the modifier and the event
    // count are all checked below.
    EXPECT_FALSE(upgrade->TryApplyNextStage());
    EXPECT_EQ(Coins().Amount(), 99);
    EXPECT_EQ(upgrade->NextStageIndex(), 0);
    EXPECT_EQ(modifier->active, 0);
    EXPECT_EQ(activations, 0);

    // Exactly the price is enough, and 100 - 100 leaves 0 coins. Reverting with a refund restores
    // the 100.
    GiveCoins(100);
    EXPECT_TRUE(upgrade->TryApplyNextStage());
    EXPECT_EQ(Coins().Amount(), 0);
    EXPECT_EQ(modifier->active, 1);
    upgrade->RevertCurrentStage(true);
    EXPECT_EQ(Coins().Amount(), 100) << "the refund";
}

TEST_F(UpgradeTest, AStageWithTwoPricesCostsBoth) {
    RecordingUpgrade* upgrade = MakeUpgrade(1);
    upgrade->Stages[0]._upgradeRequirements = {Price(100), Price(100)};

    GiveCoins(150); // each price alone is met
    // The prices of a stage must be covered together: 150 coins pass each price of 100 on its own
    // but not the sum of 200.
    EXPECT_FALSE(upgrade->AreRequirementsMetForStage(0));
    EXPECT_FALSE(upgrade->TryApplyNextStage());
    EXPECT_EQ(Coins().Amount(), 150);
    EXPECT_EQ(upgrade->NextStageIndex(), 0);

    // The sink has to exist before the call below, or the warning would not be captured.
    MemoryLogSink warnings;
    // The stage is applied although the price cannot be paid. The coins taken for the first price
    // must come back when the second fails, so the balance stays at 150.
    upgrade->ApplyNextStage(); // the unchecked path pays all or nothing
    EXPECT_EQ(upgrade->NextStageIndex(), 1);
    EXPECT_EQ(Coins().Amount(), 150);
    EXPECT_TRUE(warnings.Contains(LogLevel::Warning, "without its price"));

    // Nothing was paid for this stage, so it is taken back without a refund. The new balance of
    // 250 then covers both prices and leaves 50.
    upgrade->RevertCurrentStage(false);
    GiveCoins(250);
    EXPECT_TRUE(upgrade->TryApplyNextStage());
    EXPECT_EQ(Coins().Amount(), 50);
}

TEST_F(UpgradeTest, ARefusedRequirementGivesBackWhatWasAlreadyPaid) {
    GiveCoins(100);
    RecordingUpgrade* upgrade = MakeUpgrade(1);
    FixedRequirement* refusing = Requirement(1.0f, "ticket");
    // The ticket reports itself as met and refuses only when it is consumed. The check therefore
    // passes and the payment fails halfway, after the coins have been taken.
    refusing->refuseConsuming = true;
    upgrade->Stages[0]._upgradeRequirements = {Price(100), refusing};
    EXPECT_FALSE(upgrade->TryApplyNextStage());
    // The 100 coins had gone down to 0 and were returned, so a stage is paid in full or not at
    // all.
    EXPECT_EQ(Coins().Amount(), 100);
    EXPECT_EQ(upgrade->NextStageIndex(), 0);
    EXPECT_EQ(journal, (Journal{"custom 0"})) << "no hook ran";
}

// --- Saving ---------------------------------------------------------------------------------------------

TEST_F(UpgradeTest, ASavedUpgradeComesBackWithoutBeingPaidAgain) {
    GiveCoins(500);
    // This kind has no recording hooks, so the journal holds only what modifiers and fixed
    // requirements write.
    auto* upgrade = MakeUpgrade<DefaultUpgrade>(3, "Power");
    CountingModifier* first = Modifier("first");
    CountingModifier* second = Modifier("second");
    upgrade->Stages[0]._modifiers = {first};
    upgrade->Stages[1]._modifiers = {second};
    for (UpgradeStage& stage : upgrade->Stages)
        stage._upgradeRequirements = {Price(100)};

    // The saved number is the index of the next stage, which equals the number of stages bought: 2
    // restores stages 0 and 1.
    PlayerPrefs::SetInt("PowerUpgradeStage", 2);
    upgrade->LoadUpgrade();
    EXPECT_EQ(upgrade->NextStageIndex(), 2);
    // Loading applies the saved stages again in order, with their modifiers and activation events,
    // but leaves out the payment.
    EXPECT_EQ(journal, (Journal{"on first", "on second"}));
    EXPECT_EQ(activations, 2);
    EXPECT_EQ(Coins().Amount(), 500) << "restoring charges nothing";

    upgrade->TryApplyNextStage();
    upgrade->SaveUpgrade();
    EXPECT_EQ(PlayerPrefs::GetInt("PowerUpgradeStage"), 3);
    EXPECT_EQ(upgrade->SaveKey(), "PowerUpgradeStage") << "the display name, not the key";
}

TEST_F(UpgradeTest, ASavedStageOutsideTheStagesIsClampedWithAWarning) {
    // Three stages allow saved values from 0 to 3. A 5 becomes 3 and a -2 becomes 0, with one
    // warning each, while both ends of the range load silently.
    const std::pair<int, int> cases[] = {{5, 3}, {-2, 0}, {3, 3}, {0, 0}};
    for (auto [saved, restored] : cases) {
        SCOPED_TRACE(saved);
        // Each case counts its own warnings, so those of the case before must be gone.
        log.Clear();
        auto* upgrade = MakeUpgrade<DefaultUpgrade>(3, "Power");
        PlayerPrefs::SetInt("PowerUpgradeStage", saved);
        EXPECT_NO_THROW(upgrade->LoadUpgrade());
        EXPECT_EQ(upgrade->NextStageIndex(), restored);
        EXPECT_EQ(log.CountLevel(LogLevel::Warning), saved == restored ? 0 : 1);
    }
}

// --- The sample kind ------------------------------------------------------------------------------------

TEST_F(UpgradeTest, TheSampleKindPaysWithItsCounter) {
    auto* upgrade = MakeUpgrade<UpgradeExample>(2, "Sample");
    auto* price = Asset<CurrencyRequired>();
    price->RequiredAmount = 150;
    upgrade->Stages[0]._upgradeRequirements = {price};
    UpgradeExample::Currency = 100;
    // The currency requirement itself counts as met, so the refusal comes from the kind's own
    // check: 100 in the counter does not cover 150.
    EXPECT_FALSE(upgrade->AreRequirementsMetForNextStage());

    UpgradeExample::Currency = 150;
    EXPECT_TRUE(upgrade->TryApplyNextStage());
    EXPECT_EQ(UpgradeExample::Currency, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Applied stage 0"));
    upgrade->RevertCurrentStage(true);
    EXPECT_EQ(UpgradeExample::Currency, 150);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Reverted stage 0"));

    auto* half = Asset<CurrencyRequired>();
    half->RequiredAmount = 60;
    // The same asset listed twice is charged twice.
    upgrade->Stages[1]._upgradeRequirements = {half, half};
    // Stage 0 was reverted above and has to be bought again before stage 1 can be tested. Without
    // requirements that costs nothing.
    upgrade->Stages[0]._upgradeRequirements.clear();
    upgrade->TryApplyNextStage();
    UpgradeExample::Currency = 100;
    EXPECT_FALSE(upgrade->AreRequirementsMetForNextStage()) << "two prices of 60 need 120";
    // Ignoring the requirements skips the kind's payment as well as its check, so the counter
    // stays at 100.
    upgrade->Stages[1].IgnoreRequirements = true;
    EXPECT_TRUE(upgrade->TryApplyNextStage());
    EXPECT_EQ(UpgradeExample::Currency, 100);

    // The modifier works without an upgrade around it. Each call has to write its message exactly
    // once.
    ExampleModifier sample;
    sample.ActivateModifier();
    sample.DeactivateModifier();
    EXPECT_EQ(log.Count(LogLevel::Info, "Boosted Damage"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "Deactivate Boost"), 1);
}

} // namespace
