#include "game/Game/Economy/UpgradeManager.h"
#include "game/Game/Economy/AddNumericModifier.h"

#include "framework/ModifierSystem/ModifiableNumber.h"
#include "framework/UpgradeSystem/Requirements/CoinRequirement.h"

#include "tests/framework/EconomyFixture.h"

using namespace Tallowmere::Engine;
using namespace Tallowmere::Game;
using namespace Tallowmere::UpgradeSystem;
using Tallowmere::ModifierSystem::ModifiableNumber;
using Tallowmere::ModifierSystem::Modifier;

namespace {

// An upgrade kind the manager does not know how to save.
class TimedUpgrade final : public Upgrade {
public:
    void UpgradeApplied(int) override {}
    void ProcessRequirementsForStage(int) override {}
    void UpgradeReverted(int) override {}
    void RefundResourcesForStage(int) override {}
    bool AreCustomRequirementsMet(int) override { return true; }
};

// The main scene's economy as authored: the coin holder, a category with the coin-worth upgrade (three
// stages of +1 per coin, priced 100, 200, 300) and the drop upgrade (two stages of +50 % coins per drop,
// 50 each), then the manager.
class UpgradeManagerTest : public Tallowmere::Testing::EconomyFixture {
protected:
    // One stage in short form. MakeUpgrade turns it into a modifier asset and a coin requirement,
    // so a test can vary the plan without building assets itself.
    struct StagePlan {
        Modifier modifier;
        int price;
    };

    UpgradeManagerTest() {
        // The last number is the flat addition. The stages share an identifier but are not unique,
        // so they stack: one bought stage makes a coin worth 1 + 1 = 2, all three make it 4.
        worthStages = {{Modifier("coinWorth", 0, 0, 1, false), 100},
                       {Modifier("coinWorth", 0, 0, 1, false), 200},
                       {Modifier("coinWorth", 0, 0, 1, false), 300}};
        dropStages = {{Modifier("drop1", 0, 0.5f, 0, true), 50}, {Modifier("drop2", 0, 0.5f, 0, true), 50}};
    }

    DefaultUpgrade* MakeUpgrade(const char* name, const char* type, const char* tag,
                                const std::vector<StagePlan>& stages) {
        auto* upgrade = Create(name)->AddComponent<DefaultUpgrade>();
        // Name and key hold the same text, so "Worth" both finds the upgrade in its category and
        // appears in the stored entry WorthUpgradeStage.
        upgrade->UpgradeName = name;
        upgrade->Key = name;
        for (const StagePlan& plan : stages) {
            UpgradeStage stage;
            auto* modifier = Asset<AddNumericModifier>();
            modifier->ModifierToAdd = plan.modifier;
            modifier->ModifierType = type;
            modifier->ModifierTags = {tag};
            stage._modifiers = {modifier};
            auto* price = Asset<CoinRequirement>();
            price->_cost = plan.price;
            stage._upgradeRequirements = {price};
            upgrade->Stages.push_back(std::move(stage));
        }
        return upgrade;
    }

    // The manager replays the saved stages when it is activated, while the holder loads the
    // balance in a Step. Either may come first, and the restored state has to be the same.
    enum class Order { HolderFirst, HolderLast, ManagerAfterTheLoad };

    // Creation only; the holder loads the balance at the next Step (at once for ManagerAfterTheLoad).
    void BuildScene(Order order = Order::HolderFirst) {
        if (order != Order::HolderLast) CreateCoinHolder();
        if (order == Order::ManagerAfterTheLoad) Step();
        category = Create("Category")->AddComponent<UpgradeHolder>();
        worth = MakeUpgrade("Worth", "Amount", "Coin", worthStages);
        drop = MakeUpgrade("Drop", "Amount", "Drop", dropStages);
        category->Upgrades = {worth, drop};
        for (Upgrade* extra : extraUpgrades)
            category->Upgrades.emplace_back(extra);
        // Created inactive, because activation is the moment the saved stages are restored and the
        // categories have to be in place by then.
        GameObject* managerObject = Create("UpgradeManager", nullptr, false);
        manager = managerObject->AddComponent<UpgradeManager>();
        manager->UpgradeCategories = {category};
        managerObject->SetActive(true);
        if (order == Order::HolderLast) CreateCoinHolder();
    }
    void StartWith(int coins) {
        // The balance goes into the preferences and not into the holder, since the holder reads it
        // from there during the Step.
        PlayerPrefs::SetInt("coinAmount", coins);
        BuildScene();
        Step();
    }

    // Builds a new number on each call, so the result follows the handler's present modifiers: 1
    // with none, 2 after the first planned stage.
    float CoinWorth() const {
        return ModifiableNumber(1, "Amount", {"Coin"}, true).Get(manager->ModifierHandler);
    }
    // The base of 10 makes a percentage visible: one drop stage of +50 % gives 15.
    float DropSize() const {
        return ModifiableNumber(10, "Amount", {"Drop"}, true).Get(manager->ModifierHandler);
    }

    std::vector<StagePlan> worthStages;
    std::vector<StagePlan> dropStages;
    std::vector<Upgrade*> extraUpgrades;
    UpgradeHolder* category = nullptr;
    DefaultUpgrade* worth = nullptr;
    DefaultUpgrade* drop = nullptr;
    UpgradeManager* manager = nullptr;
};

TEST_F(UpgradeManagerTest, BuyingWithTooFewCoinsChangesNothing) {
    // One coin short of the first stage's price.
    StartWith(99);
    EXPECT_FALSE(worth->TryApplyNextStage());
    EXPECT_FALSE(category->TryApplyUpgrade("Worth"));
    EXPECT_EQ(Coins().Amount(), 99);
    EXPECT_EQ(worth->NextStageIndex(), 0);
    EXPECT_EQ(CoinWorth(), 1.0f);
    EXPECT_EQ(manager->ModifierHandler->CountModifiersWithType("Amount"), 0);
    // StoredInt gives -1 for a key that is not stored, which tells "never saved" from a saved
    // stage of 0.
    EXPECT_EQ(StoredInt("WorthUpgradeStage"), -1) << "nothing was saved";
}

TEST_F(UpgradeManagerTest, BuyingPaysSwitchesTheModifierOnAndAdvancesAtOnceDurably) {
    StartWith(350);
    EXPECT_TRUE(category->TryApplyUpgrade("Worth"));
    EXPECT_EQ(Coins().Amount(), 250);
    EXPECT_EQ(worth->NextStageIndex(), 1);
    EXPECT_EQ(CoinWorth(), 2.0f) << "numbers see the purchase at once";
    // The second stage costs 200, so 350 - 100 - 200 leaves 50, too little for the third.
    EXPECT_TRUE(worth->TryApplyNextStage());
    EXPECT_EQ(Coins().Amount(), 50);
    EXPECT_EQ(CoinWorth(), 3.0f);
    EXPECT_FALSE(worth->TryApplyNextStage()) << "300 for the third stage";

    // The purchase and its price are on disk together, before any level boundary.
    EXPECT_EQ(StoredInt("WorthUpgradeStage"), 2);
    EXPECT_EQ(StoredInt("coinAmount"), 50);
}

TEST_F(UpgradeManagerTest, RevertingWithARefundGivesTheCoinsBack) {
    StartWith(300);
    worth->TryApplyNextStage();
    worth->TryApplyNextStage();
    ASSERT_EQ(Coins().Amount(), 0);
    // The refund is the price of the reverted stage alone, 200 of the 300 spent. The first stage's
    // modifier stays, so a coin is still worth 2.
    worth->RevertCurrentStage(true);
    EXPECT_EQ(Coins().Amount(), 200);
    EXPECT_EQ(worth->NextStageIndex(), 1);
    EXPECT_EQ(CoinWorth(), 2.0f);
    EXPECT_EQ(StoredInt("WorthUpgradeStage"), 1);
    EXPECT_EQ(StoredInt("coinAmount"), 200);
    // Without a refund the modifier goes all the same, but the balance stays at 200.
    worth->RevertCurrentStage(false);
    EXPECT_EQ(Coins().Amount(), 200);
    EXPECT_EQ(CoinWorth(), 1.0f);
}

// A revert leaves the upgrade as if the reverted stage had never been bought, whether the stages'
// modifiers are unique or not and whether they share an identifier.
TEST_F(UpgradeManagerTest, ARevertCountsTheRemainingStagesOnce) {
    struct Case {
        const char* name;
        bool unique;
        bool sharedIdentifier;
    };
    const Case cases[] = {{"non-unique, shared identifier", false, true},
                          {"non-unique, own identifiers", false, false},
                          {"unique, own identifiers", true, false},
                          {"unique, shared identifier", true, true}};
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The upgrades are built from the plans inside StartWith, so the plans are replaced
        // between Restart and that call. Clearing the preferences keeps one round's stages and
        // balance out of the next.
        Restart();
        PlayerPrefs::DeleteAll();
        worthStages.clear();
        for (int i = 0; i < 3; ++i) {
            const std::string id = c.sharedIdentifier ? "worth" : "worth" + std::to_string(i);
            // The stages add 1, 2 and 3, so removing the wrong one shows up: after the first stage
            // the worth is 1 + 1 = 2, whereas a leftover third stage alone would make it 4.
            worthStages.push_back({Modifier(id, 0, 0, float(i + 1), c.unique), 0});
        }
        for (StagePlan& stage : worthStages)
            stage.price = 1;
        StartWith(10);
        ++round;

        worth->TryApplyNextStage();
        const float afterOne = CoinWorth();
        worth->TryApplyNextStage();
        worth->TryApplyNextStage();
        worth->RevertCurrentStage(true);
        worth->RevertCurrentStage(true);
        EXPECT_EQ(CoinWorth(), afterOne);
        worth->RevertCurrentStage(true);
        EXPECT_EQ(CoinWorth(), 1.0f);
        // The worth alone could miss an entry that stays behind without effect, so the handler's
        // entries are counted as well.
        EXPECT_EQ(manager->ModifierHandler->CountModifiersWithTag("Coin"), 0);
    }
    EXPECT_EQ(round, 4);
}

// A revert switches off the reverted stage's entries only: another source's modifier under the same
// identifier stays, nothing is added again (so purchase feedback does not play), and bringing the last
// level back on its own adds nothing either.
TEST_F(UpgradeManagerTest, ARevertTouchesOnlyWhatTheRevertedStageAdded) {
    worthStages = {{Modifier("worth", 0, 0, 1, false), 1},
                   {Modifier("worth", 0, 0, 2, false), 1},
                   {Modifier("worth", 0, 0, 3, false), 1}};
    StartWith(10);
    Tallowmere::ModifierSystem::ModifierHandler& handler = *manager->ModifierHandler;
    // Another source (an event bonus, say) added before the purchases, under the same identifier.
    handler.AddModifier(Modifier("worth", 0, 0, 100, false), "Amount", "Coin");
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(worth->TryApplyNextStage());
    ASSERT_EQ(CoinWorth(), 107.0f);
    int added = 0;
    handler.OnModifierAdded.Add(
        [&added](const std::string&, const std::string&, const Modifier&) { ++added; });

    worth->BringBackLastUpgradeLevel();
    EXPECT_EQ(CoinWorth(), 107.0f) << "every bought stage is on already";
    worth->RevertCurrentStage(false);
    EXPECT_EQ(CoinWorth(), 104.0f) << "the bonus and the first two stages stay";
    worth->RevertCurrentStage(false);
    worth->RevertCurrentStage(false);
    EXPECT_EQ(CoinWorth(), 101.0f);
    EXPECT_EQ(added, 0) << "a revert adds nothing";

    // A unique stage refused because the other source holds that identifier uniquely: its revert leaves
    // the other source's entry.
    handler.AddModifier(Modifier("bonus", 0, 0, 50, true), "Amount", "Coin");
    worthStages = {{Modifier("bonus", 0, 0, 1, true), 1}};
    DefaultUpgrade* refused = MakeUpgrade("Refused", "Amount", "Coin", worthStages);
    ASSERT_TRUE(refused->TryApplyNextStage());
    EXPECT_EQ(CoinWorth(), 151.0f);
    refused->RevertCurrentStage(false);
    EXPECT_EQ(CoinWorth(), 151.0f);
}

TEST_F(UpgradeManagerTest, ARestartRestoresEveryStageAndTheBalanceWithoutCharging) {
    const std::pair<Order, const char*> orders[] = {
        {Order::HolderFirst, "holder created first"},
        {Order::HolderLast, "holder created last"},
        {Order::ManagerAfterTheLoad, "manager created after the load"}};
    for (auto [order, name] : orders) {
        SCOPED_TRACE(name);
        Restart();
        PlayerPrefs::DeleteAll();
        StartWith(1000);
        worth->TryApplyNextStage();
        worth->TryApplyNextStage();
        drop->TryApplyNextStage();
        // 1000 - 100 - 200 - 50.
        ASSERT_EQ(Coins().Amount(), 650);
        Coins().Earn(5);
        // Puts the 5 earned coins into storage too, so the next launch has 655 to load.
        Tallowmere::Core::GameResourceHolder::I->SaveResources(); // the next level-initialized save
        const float worthBefore = CoinWorth();
        const float dropBefore = DropSize();

        Restart();
        BuildScene(order);
        // Checked before the Step on purpose: the stages come back during BuildScene, even in the
        // orders where the balance has not been loaded yet.
        EXPECT_EQ(worth->NextStageIndex(), 2);
        EXPECT_EQ(drop->NextStageIndex(), 1);
        Step();
        EXPECT_EQ(Coins().Amount(), 655) << "the replay charged nothing";
        EXPECT_EQ(CoinWorth(), worthBefore);
        EXPECT_EQ(DropSize(), dropBefore);
        // Two Worth stages and one Drop stage. A replay that ran twice would leave more.
        EXPECT_EQ(manager->ModifierHandler->CountModifiersWithType("Amount"), 3)
            << "each restored stage once";
    }
}

TEST_F(UpgradeManagerTest, AnUpgradeOfAnotherKindIsReportedOnceAndLeftOut) {
    auto* timed = Create("Timed")->AddComponent<TimedUpgrade>();
    timed->UpgradeName = "Timed";
    // A single stage without requirements, so buying it later costs nothing and the final balance
    // is 100 - 50 + 7 = 57.
    timed->Stages.resize(1);
    extraUpgrades = {timed};
    // A stored stage for this kind gives the manager something to restore, so the index staying 0
    // shows that the upgrade is left out.
    PlayerPrefs::SetInt("TimedUpgradeStage", 1);
    StartWith(100);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Timed\""));
    EXPECT_EQ(timed->NextStageIndex(), 0) << "not restored";

    drop->TryApplyNextStage();
    timed->TryApplyNextStage();
    Coins().Earn(7);
    // Saved twice after the report at launch, so a report made on each save would raise the error
    // count above 1.
    EXPECT_NO_THROW(manager->SaveUpgrades());
    EXPECT_NO_THROW(manager->SaveUpgrades());
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1) << "reported once";
    EXPECT_EQ(StoredInt("DropUpgradeStage"), 1);
    EXPECT_EQ(StoredInt("coinAmount"), 57);
}

TEST_F(UpgradeManagerTest, ASavedStageBeyondTheStagesIsClampedAndTheLaunchGoesOn) {
    // Worth has three stages, so 9 is cut down to 3 with one warning, and a coin is worth 1 + 3 =
    // 4. The balance is 0, which shows that the replay needs no coins.
    PlayerPrefs::SetInt("WorthUpgradeStage", 9);
    PlayerPrefs::SetInt("DropUpgradeStage", 1);
    StartWith(0);
    EXPECT_EQ(worth->NextStageIndex(), 3);
    EXPECT_EQ(drop->NextStageIndex(), 1) << "the upgrades after it are restored too";
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
    EXPECT_EQ(CoinWorth(), 4.0f);
}

TEST_F(UpgradeManagerTest, SavingTheUpgradesWritesTheirPriceInTheSameSave) {
    StartWith(500);
    worth->TryApplyNextStage();
    Coins().Earn(40);
    // With the stored stage set back, only SaveUpgrades can bring it to 1 again. The balance it
    // writes along with it is 500 - 100 + 40 = 440.
    PlayerPrefs::SetInt("WorthUpgradeStage", 0); // as if the purchase had not been written yet
    manager->SaveUpgrades();
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    EXPECT_EQ(StoredInt("WorthUpgradeStage"), 1);
    EXPECT_EQ(StoredInt("coinAmount"), 440);
}

TEST_F(UpgradeManagerTest, TheManagerProvidesAHandlerWhenNoneIsSet) {
    StartWith(0);
    ASSERT_TRUE(manager->ModifierHandler);
    EXPECT_EQ(manager->ModifierHandler->gameObject(), manager->gameObject());

    Restart();
    // Stays inactive until the handler is assigned, since activation is where the manager would
    // otherwise provide one of its own.
    GameObject* object = Create("UpgradeManager", nullptr, false);
    auto* handler = Create("Global")->AddComponent<Tallowmere::ModifierSystem::ModifierHandler>();
    auto* other = object->AddComponent<UpgradeManager>();
    other->ModifierHandler = handler;
    object->SetActive(true);
    EXPECT_EQ(other->ModifierHandler.Get(), handler) << "an authored handler is kept";
}

TEST(AddNumericModifierTest, ARowOfCellsFillsTheAsset) {
    AddNumericModifier asset;
    // The cells in order: unique flag, identifier, base addition, multiplier, addition, type, and
    // the tags joined by hyphens.
    const std::vector<std::string> row = {"True", "boost", "0", "0.5", "0", "speed", "a-b"};
    asset.ApplyData(row);
    EXPECT_TRUE(asset.ModifierToAdd.IsUnique);
    EXPECT_EQ(asset.ModifierToAdd.ModifierIdentifier, "boost");
    EXPECT_EQ(asset.ModifierToAdd.BaseAddition, 0.0f);
    EXPECT_EQ(asset.ModifierToAdd.Multiplier, 0.5f);
    EXPECT_EQ(asset.ModifierToAdd.Addition, 0.0f);
    EXPECT_EQ(asset.ModifierType, "speed");
    EXPECT_EQ(asset.ModifierTags, (std::vector<std::string>{"a", "b"}));

    const std::vector<std::string> lower = {"true", "boost", "1.25", "-2", "3", "speed", "a--b-"};
    // Fills the same asset a second time: the new values and tags replace the earlier ones and are
    // not added to them.
    asset.ApplyData(lower);
    EXPECT_FALSE(asset.ModifierToAdd.IsUnique) << "only \"True\" is unique";
    EXPECT_EQ(asset.ModifierToAdd.BaseAddition, 1.25f);
    EXPECT_EQ(asset.ModifierToAdd.Multiplier, -2.0f);
    EXPECT_EQ(asset.ModifierTags, (std::vector<std::string>{"a", "", "b", ""})) << "empty pieces are kept";

    // Six cells, with the tags missing.
    const std::vector<std::string> shortRow = {"True", "boost", "0", "0.5", "0", "speed"};
    EXPECT_THROW(asset.ApplyData(shortRow), std::out_of_range);
    // The identifier "other" stands before the cell that fails to parse. Finding "boost"
    // afterwards shows that nothing is written until the whole row has been read.
    const std::vector<std::string> notANumber = {"True", "other", "0", "half", "0", "speed", "a"};
    EXPECT_THROW(asset.ApplyData(notANumber), std::invalid_argument);
    EXPECT_EQ(asset.ModifierToAdd.ModifierIdentifier, "boost") << "a bad row changes nothing";
}

} // namespace
