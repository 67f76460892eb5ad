#include "framework/Core/CurrencyResource/GameResourceHolder.h"

#include "tests/framework/EconomyFixture.h"

using namespace Tallowmere::Engine;
using namespace Tallowmere::Core;

namespace {

using GameResourceHolderTest = Tallowmere::Testing::EconomyFixture;

// Stands in for the game manager, whose first frame raises level initialized and saves the coins; created
// before the holder, its first frame runs first.
class EarlySaver final : public Component {
public:
    void Start() override { GameResourceHolder::I->SaveResources(); }
};

TEST_F(GameResourceHolderTest, TheBalanceIsLoadedAtTheFirstFrame) {
    PlayerPrefs::SetInt("coinAmount", 120);
    GameResourceHolder* holder = CreateCoinHolder();
    std::vector<int32_t> events;
    Coins().OnAmountChanged.AddListener([&](int32_t amount) { events.push_back(amount); });
    EXPECT_EQ(Coins().Amount(), 0);
    Step();
    EXPECT_TRUE(holder->HasLoadedResources());
    EXPECT_EQ(Coins().Amount(), 120);
    EXPECT_EQ(events, (std::vector<int32_t>{120})) << "only the load announces";
}

TEST_F(GameResourceHolderTest, NoStoredBalanceLoadsZeroAndAnnouncesOnlyAChange) {
    for (int32_t start : {0, 40}) {
        SCOPED_TRACE(start);
        GameResourceHolder* holder = CreateCoinHolder();
        Coins().SetAmount(start);
        int events = 0;
        Coins().OnAmountChanged.AddListener([&](int32_t) { ++events; });
        holder->LoadResources();
        EXPECT_EQ(Coins().Amount(), 0);
        EXPECT_EQ(events, start == 0 ? 0 : 1);
        Object::DestroyImmediate(holder->gameObject());
    }
}

TEST_F(GameResourceHolderTest, AStoredBalanceOutsideTheRangeIsPulledInWithAWarning) {
    PlayerPrefs::SetInt("coinAmount", -50);
    CreateCoinHolder();
    Step();
    EXPECT_EQ(Coins().Amount(), 0);
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "The saved \"coinAmount\" is -50, outside the coin's range; the game uses 0"));
}

TEST_F(GameResourceHolderTest, ASaveBeforeTheLoadKeepsTheStoredBalance) {
    PlayerPrefs::SetInt("coinAmount", 120);
    PlayerPrefs::Save();
    Create("GameManager")->AddComponent<EarlySaver>();
    CreateCoinHolder();
    Step();
    EXPECT_EQ(Coins().Amount(), 120);
    EXPECT_EQ(StoredInt("coinAmount"), 120) << "the launch save did not write the unloaded starting amount";
    EXPECT_TRUE(log.Contains("not saved before it has been loaded"));

    Coins().Earn(5);
    GameResourceHolder::I->SaveResources();
    EXPECT_EQ(StoredInt("coinAmount"), 125) << "saves work once loaded";
}

TEST_F(GameResourceHolderTest, PausingMakesTheBalanceDurable) {
    PlayerPrefs::SetInt("coinAmount", 10);
    PlayerPrefs::Save();
    CreateCoinHolder();
    Step();
    Coins().Earn(32); // coins of the level just won; the next level-initialized save never comes
    // Restart() loses preferences that were not written out, so 10 + 32 = 42 can come back only if
    // pausing both stored the amount and flushed it to disk.
    world->SetPaused(true);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("coinAmount"), 42);
}

TEST_F(GameResourceHolderTest, ASecondHolderRemovesItsObjectAndTheFirstStays) {
    GameResourceHolder* first = CreateCoinHolder("First");
    GameObject* secondObject = Create("Second");
    secondObject->AddComponent<GameResourceHolder>();
    // Taken before the step, because the raw pointer would dangle once the object is destroyed;
    // the Ref tests false instead.
    Ref<GameObject> second(secondObject);
    Step();
    EXPECT_FALSE(second) << "the whole object goes";
    EXPECT_EQ(GameResourceHolder::I.Get(), first);
}

} // namespace
