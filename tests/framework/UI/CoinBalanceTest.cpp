// The coin counters follow the saved balance: the preference store's "coinAmount", the entry the game's
// resource holder loads and saves, plus the coins of the level that are not yet banked.

#include "ScreenFixture.h"

#include "framework/Core/CurrencyResource/GameResourceHolder.h"
#include "framework/Core/CurrencyResource/ResourceInt.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

using namespace Tallowmere::Engine;
using namespace Tallowmere::UI;

namespace Tallowmere::Testing {
namespace {

class CoinBalanceTest : public ScreenFixture {
protected:
    HyperCasualUI* MakeWithCounters() {
        return MakeFramework([&](HyperCasualUI& u) {
            u.coinCounters.push_back(MakeCoinCounter(CoinCounterType::Type1));
            u.coinCounters.push_back(MakeCoinCounter(CoinCounterType::Type3));
        });
    }
    static std::vector<int> Shown(const HyperCasualUI* ui) {
        std::vector<int> amounts;
        for (const auto& counter : ui->coinCounters)
            amounts.push_back(std::stoi(counter->coinAmountText->text));
        return amounts;
    }
};

TEST_F(CoinBalanceTest, TheCountersShowTheBankedBalancePlusTheCoinsOfTheLevel) {
    HyperCasualUI* ui = MakeWithCounters();
    std::vector<int> raised;
    ui->CoinAmountChanged.Add([&](int amount) { raised.push_back(amount); });

    ui->SetPersistantCoinAmount(100);
    ui->SetInLevelCoinAmount(20);
    EXPECT_EQ(Shown(ui), (std::vector<int>{120, 120}));
    EXPECT_EQ(PlayerPrefs::GetInt("coinAmount"), 100);

    ui->ApplyCoinAmount();
    EXPECT_EQ(PlayerPrefs::GetInt("coinAmount"), 120);
    EXPECT_EQ(ui->InLevelCoinAmount(), 0);
    EXPECT_EQ(Shown(ui), (std::vector<int>{120, 120}));

    ui->SetPersistantCoinAmount(-5);
    EXPECT_EQ(PlayerPrefs::GetInt("coinAmount"), 0);
    EXPECT_EQ(raised, (std::vector<int>{100, 120, 0}));
    EXPECT_EQ(Shown(ui), (std::vector<int>{0, 0}));
    EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges()) << "the framework does not make the store durable";
}

// The game's resource holder and the framework read and write one entry.
TEST_F(CoinBalanceTest, TheCountersFollowTheBalanceTheGameSaves) {
    auto* holder = Create("Resources")->AddComponent<Core::GameResourceHolder>();
    holder->_resourceTypes = {"coin"};
    holder->_resources.emplace("coin",
                               std::make_unique<Core::ResourceInt>(Core::ResourceType{"coin", "", true}));
    PlayerPrefs::SetInt("coinAmount", 250);
    Step(); // the holder loads the balance at its first frame
    Core::ResourceInt& coins = *holder->GetResourceInt("coin");
    ASSERT_EQ(coins.Amount(), 250);

    HyperCasualUI* ui = MakeWithCounters();
    EXPECT_EQ(ui->PersistantCoinAmount(), 250);
    ui->SetInLevelCoinAmount(0);
    EXPECT_EQ(Shown(ui), (std::vector<int>{250, 250}));

    coins.SetAmount(300);
    holder->SaveResources();
    ui->SetInLevelCoinAmount(15);
    EXPECT_EQ(Shown(ui), (std::vector<int>{315, 315}));

    ui->ApplyCoinAmount();
    holder->LoadResources();
    EXPECT_EQ(coins.Amount(), 315);
}

// The store keeps whole 32-bit numbers: a sum past the range stays at its end instead of wrapping round.
TEST_F(CoinBalanceTest, SumsPastTheLargestAmountStayThere) {
    HyperCasualUI* ui = MakeWithCounters();
    const int most = std::numeric_limits<int>::max();
    ui->SetPersistantCoinAmount(most - 5);
    ui->SetInLevelCoinAmount(10);
    EXPECT_EQ(Shown(ui), (std::vector<int>{most, most}));
    ui->ApplyCoinAmount();
    EXPECT_EQ(PlayerPrefs::GetInt("coinAmount"), most);
}

TEST_F(CoinBalanceTest, CollectedCoinsFlyToTheActiveCountersCoinImage) {
    HyperCasualUI* ui = MakeWithCounters();
    EXPECT_EQ(ui->UICollectibleTarget(), ui->coinCounters[0]->coinImage->transform());
    ui->SetCoinCounterType(CoinCounterType::Type3);
    EXPECT_EQ(ui->UICollectibleTarget(), ui->coinCounters[1]->coinImage->transform());
    ui->coinCounters[1]->coinImage = nullptr;
    EXPECT_EQ(ui->UICollectibleTarget(), nullptr);
}

TEST_F(CoinBalanceTest, WithoutACounterThereIsNoTargetToFlyTo) {
    HyperCasualUI* ui = MakeFramework([](HyperCasualUI&) {});
    EXPECT_THROW(ui->UICollectibleTarget(), std::out_of_range);
    ui->SetInLevelCoinAmount(3); // no counter to update: nothing happens
    EXPECT_EQ(ui->InLevelCoinAmount(), 3);
}

} // namespace
} // namespace Tallowmere::Testing
