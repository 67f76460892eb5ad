#include "engine/core/Event.h"
#include "tests/support/WorldFixture.h"

#include <string>
#include <vector>

using namespace Tallowmere::Engine;
using Tallowmere::Testing::WorldFixture;

namespace {

std::vector<std::string> g_calls;

class Listener : public Component {
public:
    std::string label;
    void OnPing(int value) { g_calls.push_back(label + ":" + std::to_string(value)); }
    void OnOther(int value) { g_calls.push_back(label + " other:" + std::to_string(value)); }
};

// Subscribes without being a Component, so it has no world or GameObject behind it.
struct PlainListener {
    int total = 0;
    void Add(int value) { total += value; }
};

class EventTest : public WorldFixture {
protected:
    EventTest() { g_calls.clear(); }
    Listener* MakeListener(const char* label) {
        auto* l = Create(label)->AddComponent<Listener>();
        l->label = label;
        return l;
    }
};

TEST_F(EventTest, RaiseCallsInSubscriptionOrderAndRemoveTakesTheMostRecentEqualOne) {
    Event<int> e;
    Listener* a = MakeListener("a");
    Listener* b = MakeListener("b");
    e.Add(a, &Listener::OnPing);
    e.Add(b, &Listener::OnPing);
    e.Add(a, &Listener::OnPing);
    e.Add(a, &Listener::OnOther);
    // OnPing of a sits first and third. Dropping the third keeps a:1 ahead of b:1; dropping the
    // first would have put b:1 in front.
    EXPECT_TRUE(e.Remove(a, &Listener::OnPing));
    e.Raise(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:1", "b:1", "a other:1"}));
    // Object and method must both match: b is subscribed, but with OnPing.
    EXPECT_FALSE(e.Remove(b, &Listener::OnOther));
}

TEST_F(EventTest, RaiseWalksTheListAsItStoodWhenTheRaiseBegan) {
    Event<int> e;
    Listener* a = MakeListener("a");
    Listener* b = MakeListener("b");
    Listener* c = MakeListener("c");
    e.Add([&](int v) {
        g_calls.push_back("first:" + std::to_string(v));
        e.Remove(b, &Listener::OnPing); // still called in this raise
        e.Add(c, &Listener::OnPing);    // not called in this raise
    });
    e.Add(b, &Listener::OnPing);
    e.Raise(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first:1", "b:1"}));
    g_calls.clear();
    // The list now starts as the lambda and c. The lambda finds no b to remove and adds c a second
    // time, which this raise doesn't reach, so c:2 appears once.
    e.Raise(2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first:2", "c:2"}));
    (void)a;
}

// Removals leave holes that are compacted later (a class-wide event may hold thousands of coins): the
// order, the counts and a removal of the oldest, the newest or one in a hole's place all stay right.
TEST_F(EventTest, ManyRemovalsKeepTheOrderAndTheCount) {
    Event<int> e;
    std::vector<Listener*> listeners;
    for (int i = 0; i < 10; ++i) {
        listeners.push_back(MakeListener(std::to_string(i).c_str()));
        e.Add(listeners.back(), &Listener::OnPing);
    }
    for (int i : {0, 1, 9, 4, 5})
        EXPECT_TRUE(e.Remove(listeners[i], &Listener::OnPing));
    EXPECT_FALSE(e.Remove(listeners[4], &Listener::OnPing)) << "already gone";
    EXPECT_EQ(e.Count(), 5);
    e.Add(listeners[0], &Listener::OnPing);
    e.Raise(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"2:1", "3:1", "6:1", "7:1", "8:1", "0:1"}));
    for (int i : {2, 3, 6, 7, 8, 0})
        EXPECT_TRUE(e.Remove(listeners[i], &Listener::OnPing));
    EXPECT_TRUE(e.IsEmpty());
    g_calls.clear();
    e.Raise(2);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(EventTest, DestroyedSubscriberIsSkippedAndDropped) {
    Event<int> e;
    Listener* a = MakeListener("a");
    Listener* b = MakeListener("b");
    e.Add(a, &Listener::OnPing);
    e.Add(b, &Listener::OnPing);
    int ownedCalls = 0;
    // The second argument makes b the owner of a lambda that doesn't otherwise use it, so the
    // subscription ends with b.
    e.Add([&](int) { ++ownedCalls; }, b);
    Object::Destroy(b->gameObject());
    Step();
    Step(); // the subscriber's memory is long gone
    e.Raise(7);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:7"}));
    EXPECT_EQ(ownedCalls, 0);
    // Of three subscriptions, the two bound to b are gone.
    EXPECT_EQ(e.Count(), 1);
}

TEST_F(EventTest, SubscribingAnObjectAlreadyDestroyedAtOnceNeverCallsIt) {
    // The probe: the subscriber was destroyed with DestroyImmediate before it subscribed, and the event
    // is raised after its memory went at the end of the frame.
    Event<int> e;
    Listener* gone = MakeListener("gone");
    Object::DestroyImmediate(gone->gameObject());
    e.Add(gone, &Listener::OnPing);
    int ownedCalls = 0;
    e.Add([&](int) { ++ownedCalls; }, gone);
    EXPECT_EQ(e.Count(), 0);
    Step();
    e.Raise(4);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(ownedCalls, 0);
}

TEST_F(EventTest, ClassWideEventsPlainSubscribersTokensAndEmptyRaise) {
    static Event<int> classWide;
    classWide.Raise(3); // no subscribers: nothing happens
    PlainListener plain;
    classWide.Add(&plain, &PlainListener::Add);
    EventToken token = classWide.Add([&](int v) { plain.total += 10 * v; });
    // Add gives 2 and the lambda 10 * 2, so 22. With the token removed, raising 1 adds only 1,
    // making 23.
    classWide.Raise(2);
    EXPECT_EQ(plain.total, 22);
    EXPECT_TRUE(classWide.Remove(token));
    EXPECT_FALSE(classWide.Remove(token));
    classWide.Raise(1);
    EXPECT_EQ(plain.total, 23);
    // The event is static and outlives plain, so a subscription left here would point at a dead
    // local.
    classWide.Clear();
}

TEST_F(EventTest, AnExceptionEndsTheRaiseAndReachesTheRaiser) {
    Event<> e;
    int after = 0;
    e.Add([] { throw std::runtime_error("listener failed"); });
    e.Add([&] { ++after; });
    // Raise doesn't catch, so the second subscriber is never reached.
    EXPECT_THROW(e.Raise(), std::runtime_error);
    EXPECT_EQ(after, 0);
}

} // namespace
