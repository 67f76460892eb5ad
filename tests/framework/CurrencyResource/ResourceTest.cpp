#include "framework/Core/CurrencyResource/ResourceFloat.h"
#include "framework/Core/CurrencyResource/ResourceHolder.h"
#include "framework/Core/CurrencyResource/ResourceInt.h"

#include "tests/support/WorldFixture.h"

#include <cmath>
#include <functional>
#include <limits>

using namespace Tallowmere::Engine;
using namespace Tallowmere::Core;
using Tallowmere::Testing::WorldFixture;

namespace {

constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();
constexpr int32_t kMinInt = std::numeric_limits<int32_t>::min();

// A whole-number resource with every announced amount recorded.
struct Recorded {
    ResourceInt resource{ResourceType{"coin", "", true}};
    std::vector<int32_t> events;
    Recorded(ValueRange<int32_t> range, int32_t start) {
        resource.Range = ValueRange<int32_t>(false, 0, false, 0);
        resource.SetAmount(start);
        resource.Range = range;
        resource.OnAmountChanged.AddListener([this](int32_t amount) { events.push_back(amount); });
    }
};

struct IntCase {
    const char* name;
    ValueRange<int32_t> range;
    int32_t start;
    // Operations without a result use the comma operator to return true, so one table can hold
    // both kinds.
    std::function<bool(ResourceInt&)> operation; // returns the Try result (true for the others)
    bool result;
    int32_t amount;
    std::vector<int32_t> events;
};

// The arguments are a flag and a value for the minimum, then the same for the maximum. The default
// has a minimum of 0 and no maximum; in kUnbounded both flags are false, so its zeros do not limit
// anything.
const ValueRange<int32_t> kDefault;
const ValueRange<int32_t> kUpTo100(true, 0, true, 100);
const ValueRange<int32_t> kUnbounded(false, 0, false, 0);

TEST(ResourceIntTest, AmountsStayInRangeAndEveryChangeIsAnnouncedOnce) {
    // The pinning happens before the range is checked. From kMaxInt - 5, trying to earn kMaxInt
    // gives kMaxInt: accepted without a maximum, refused against a maximum of kMaxInt - 1.
    // Spending kMinInt from 0 would give one more than kMaxInt, and spending 10 from kMinInt + 1
    // would end 9 below kMinInt; both stop at the nearest end. An empty event list means that the
    // amount did not change.
    const IntCase cases[] = {
        {"set below the minimum stores it",
         kDefault,
         3,
         [](ResourceInt& r) { return r.SetAmount(-5), true; },
         true,
         0,
         {0}},
        {"refused spend keeps the amount",
         kDefault,
         5,
         [](ResourceInt& r) { return r.TrySpend(10); },
         false,
         5,
         {}},
        {"spend clamps to the minimum",
         kDefault,
         5,
         [](ResourceInt& r) { return r.Spend(10), true; },
         true,
         0,
         {0}},
        {"refused earn above the maximum",
         kUpTo100,
         95,
         [](ResourceInt& r) { return r.TryEarn(10); },
         false,
         95,
         {}},
        {"earn clamps to the maximum",
         kUpTo100,
         95,
         [](ResourceInt& r) { return r.Earn(10), true; },
         true,
         100,
         {100}},
        {"earning nothing succeeds silently",
         kDefault,
         7,
         [](ResourceInt& r) { return r.TryEarn(0); },
         true,
         7,
         {}},
        {"the current value is no change",
         kDefault,
         7,
         [](ResourceInt& r) { return r.SetAmount(7), true; },
         true,
         7,
         {}},
        {"a value clamping to the current one is no change",
         kUpTo100,
         100,
         [](ResourceInt& r) { return r.SetAmount(500), true; },
         true,
         100,
         {}},
        {"a spend that fits", kDefault, 150, [](ResourceInt& r) { return r.TrySpend(100); }, true, 50, {50}},
        // Sums beyond 32 bits are pinned to the ends instead of wrapping.
        {"earn past the largest amount",
         kDefault,
         kMaxInt - 5,
         [](ResourceInt& r) { return r.Earn(10), true; },
         true,
         kMaxInt,
         {kMaxInt}},
        {"try-earn past the largest amount",
         kDefault,
         kMaxInt - 5,
         [](ResourceInt& r) { return r.TryEarn(kMaxInt); },
         true,
         kMaxInt,
         {kMaxInt}},
        {"try-earn past the largest amount against a maximum",
         ValueRange<int32_t>(true, 0, true, kMaxInt - 1),
         kMaxInt - 5,
         [](ResourceInt& r) { return r.TryEarn(kMaxInt); },
         false,
         kMaxInt - 5,
         {}},
        {"spending the smallest int",
         kDefault,
         0,
         [](ResourceInt& r) { return r.Spend(kMinInt), true; },
         true,
         kMaxInt,
         {kMaxInt}},
        {"spend past the smallest amount",
         kUnbounded,
         kMinInt + 1,
         [](ResourceInt& r) { return r.TrySpend(10); },
         true,
         kMinInt,
         {kMinInt}},
        {"earning a negative amount past the smallest",
         kUnbounded,
         kMinInt + 1,
         [](ResourceInt& r) { return r.Earn(kMinInt), true; },
         true,
         kMinInt,
         {kMinInt}},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new resource for each case, so amounts and events do not carry over.
        Recorded recorded(c.range, c.start);
        EXPECT_EQ(c.operation(recorded.resource), c.result);
        EXPECT_EQ(recorded.resource.Amount(), c.amount);
        EXPECT_EQ(recorded.events, c.events);
    }
}

TEST(ResourceIntTest, ListenersSeeTheNewAmountAndFireChangeEventAlwaysAnnounces) {
    ResourceInt coin(ResourceType{"coin", "", true});
    std::vector<int32_t> seen;
    coin.OnAmountChanged.AddListener([&](int32_t) { seen.push_back(coin.Amount()); });
    coin.SetAmount(12);
    coin.FireChangeEvent();
    EXPECT_EQ(seen, (std::vector<int32_t>{12, 12}));
}

TEST(ResourceFloatTest, AmountsThatAreNotFiniteAreRefused) {
    MemoryLogSink log;
    Log::SetConsoleLevel(LogLevel::Error);
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float big = std::numeric_limits<float>::max();

    ResourceFloat juice(ResourceType{"Juice", "", false});
    juice.Range = ValueRange<float>(false, 0, false, 0);
    int events = 0;
    juice.OnAmountChanged.AddListener([&](float) { ++events; });
    juice.SetAmount(2.5f);
    ASSERT_EQ(events, 1);

    juice.SetAmount(nan);
    juice.SetAmount(inf);
    juice.SetAmount(-inf);
    juice.Earn(nan);
    EXPECT_FALSE(juice.TryEarn(inf));
    EXPECT_FALSE(juice.TrySpend(nan));
    EXPECT_EQ(juice.Amount(), 2.5f);

    juice.SetAmount(big);
    juice.Earn(big); // overflows to infinity
    EXPECT_FALSE(juice.TryEarn(big));
    EXPECT_EQ(juice.Amount(), big);
    EXPECT_EQ(events, 2) << "refused values announce nothing";
    EXPECT_GE(log.CountLevel(LogLevel::Warning), 4) << "a refused set says so";
    Log::SetConsoleLevel(LogLevel::Info);
}

TEST(ResourceFloatTest, SameRangeRulesAsWholeNumbers) {
    ResourceFloat juice(ResourceType{"Juice", "", false});
    juice.Range = ValueRange<float>(true, 0.0f, true, 10.0f);
    juice.SetAmount(9.5f);
    // 9.5 + 1 is 10.5, above the maximum of 10: TryEarn refuses and leaves 9.5, while Earn below
    // stores 10.
    EXPECT_FALSE(juice.TryEarn(1.0f));
    juice.Earn(1.0f);
    EXPECT_EQ(juice.Amount(), 10.0f);
    juice.SetAmount(-3.0f);
    EXPECT_EQ(juice.Amount(), 0.0f);
    EXPECT_TRUE(juice.TryEarn(0.25f));
    EXPECT_EQ(juice.Amount(), 0.25f);
}

TEST(ValueRangeTest, DefaultsForbidNegativesOnly) {
    ValueRange<int> range;
    EXPECT_TRUE(range.HasMin);
    EXPECT_EQ(range.Min, 0);
    EXPECT_FALSE(range.HasMax);
    EXPECT_EQ(range.Clamp(-1), 0);
    EXPECT_EQ(range.Clamp(kMaxInt), kMaxInt);
    EXPECT_FALSE(range.IsValueInRange(-1));
    // A value below the minimum is raised and returned without a look at the maximum, so 0 gives
    // 10 although the maximum is 5. 20 passes the minimum and is cut to 5. The order shows only
    // when the ends are crossed.
    ValueRange<int> crossed(true, 10, true, 5);
    EXPECT_EQ(crossed.Clamp(0), 10) << "the minimum is applied first";
    EXPECT_EQ(crossed.Clamp(20), 5);
}

// --- Holder and database -----------------------------------------------------------------------------

class ResourceHolderTest : public WorldFixture {
protected:
    // The last argument of a ResourceType selects whole numbers (true) or floats (false). Gems is
    // in the database but not in the holder's list, which separates a name that is not held from
    // one that is unknown.
    ResourceHolderTest() {
        database._resources["Money"] = ResourceType{"Money", "", true};
        database._resources["Juice"] = ResourceType{"Juice", "", false};
        database._resources["Gems"] = ResourceType{"Gems", "", true};
    }
    ResourceHolder* MakeHolder() {
        auto* holder = Create("Holder")->AddComponent<ResourceHolder>();
        holder->_resourceDatabase = &database;
        holder->_resourceTypes = {"Money", "Juice"};
        // Builds the resources from the list of names, so both the database and the list must be
        // set before it runs.
        holder->OnValidate();
        return holder;
    }
    ResourceDatabase database;
};

// Checks the exact text, which EXPECT_THROW can't do, so callers use both and the lookup runs
// twice. A call that returns normally is reported as a failure too.
void ExpectMessage(const std::function<void()>& call, const std::string& message) {
    try {
        call();
        ADD_FAILURE() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
}

TEST_F(ResourceHolderTest, WrongKindLookupsFailWithTheirMessages) {
    ResourceHolder* holder = MakeHolder();
    EXPECT_THROW(holder->GetResourceInt("Juice"), std::invalid_argument);
    ExpectMessage([&] { holder->GetResourceInt("Juice"); },
                  "The resource with key \"Juice\" does not use integer!");
    EXPECT_THROW(holder->GetResourceFloat("Money"), std::invalid_argument);
    ExpectMessage([&] { holder->GetResourceFloat("Money"); },
                  "The resource with key \"Money\" does uses integer!");
    EXPECT_NE(holder->GetResourceInt("Money"), nullptr);
    EXPECT_NE(holder->GetResourceFloat("Juice"), nullptr);
}

TEST_F(ResourceHolderTest, NamesThatAreNotHeldAreKeyErrors) {
    ResourceHolder* holder = MakeHolder();
    // Gems is known to the database, yet the holder answers only for names in its own list. "coin"
    // is in neither place, and asking for it by kind gives the same key error, not the wrong-kind
    // one.
    EXPECT_THROW(holder->GetResource("Gems"), std::out_of_range);
    EXPECT_THROW(holder->GetResourceInt("coin"), std::out_of_range);
    EXPECT_THROW(holder->GetResourceFloat("coin"), std::out_of_range);
    EXPECT_THROW(database.GetResource("coin"), std::out_of_range);
    EXPECT_EQ(database.GetResource("Gems").Name, "Gems");
}

TEST_F(ResourceHolderTest, ValidationFollowsTheListAndPullsAmountsIntoRange) {
    ResourceHolder* holder = MakeHolder();
    ASSERT_EQ(holder->_resources.size(), 2u);
    ResourceInt* money = holder->GetResourceInt("Money");
    money->SetAmount(80);
    std::vector<int32_t> events;
    money->OnAmountChanged.AddListener([&](int32_t amount) { events.push_back(amount); });

    money->Range = ValueRange<int32_t>(true, 0, true, 50); // narrowed while authoring
    holder->_resourceTypes = {"Money", "Gems"};
    holder->OnValidate();

    EXPECT_EQ(holder->GetResourceInt("Money"), money) << "existing entries stay";
    EXPECT_EQ(money->Amount(), 50);
    EXPECT_EQ(events, (std::vector<int32_t>{50}));
    EXPECT_NE(holder->GetResourceInt("Gems"), nullptr);
    EXPECT_THROW(holder->GetResource("Juice"), std::out_of_range) << "unlisted resources are dropped";

    holder->_resourceTypes.push_back("Nowhere");
    EXPECT_THROW(holder->OnValidate(), std::out_of_range) << "a name the database lacks";
    EXPECT_EQ(holder->Values(), (std::vector<std::string>{"Gems", "Juice", "Money"}));
    holder->_resourceDatabase = nullptr;
    EXPECT_TRUE(holder->Values().empty());
}

TEST_F(ResourceHolderTest, TheFirstFrameAnnouncesEveryStartingAmount) {
    ResourceHolder* holder = MakeHolder();
    holder->GetResourceInt("Money")->SetAmount(0);
    holder->GetResourceFloat("Juice")->SetAmount(1.5f);
    std::vector<std::string> heard;
    holder->GetResourceInt("Money")->OnAmountChanged.AddListener(
        [&](int32_t v) { heard.push_back("Money " + std::to_string(v)); });
    holder->GetResourceFloat("Juice")->OnAmountChanged.AddListener(
        [&](float v) { heard.push_back("Juice " + std::to_string(v)); });
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"Juice 1.500000", "Money 0"})) << "in name order";
    Step();
    EXPECT_EQ(heard.size(), 2u) << "only at the first frame";
}

} // namespace
