// Authored event lists: calls bound in content, invoked in order with their argument, then code listeners.

#include "tests/engine/content/ContentFixture.h"

namespace Tallowmere::Testing {
namespace {

// Builds on the in-memory library, so the event calls under test pass through real JSON loading.
class EventListTest : public ContentFixture {
protected:
    // Puts the given JSON array into one event list of the root's Health, whose id is "hp". The
    // child with id "door" has a Health and a Probe. The ids serve references inside the file;
    // tests find the child by its name, "Door". Reset() makes the library forget any earlier
    // b.json. The default onDeath passes no argument, so dynamic calls need "onChanged".
    GameObject* Button(const std::string& calls, const std::string& event = "onDeath") {
        Add("b.json", R"({"template": {"name": "Button", "components": [{"$type": "Health", "$id": "hp", ")" +
                          event + R"(": )" + calls + R"(}],
            "children": [{"$id": "door", "name": "Door", "components": [{"$type": "Health"}, {"$type": "Probe"}]}]}})");
        Reset();
        return InstantiateTemplate("b.json");
    }
};

TEST_F(EventListTest, AuthoredCallsRunInOrderWithTheirArguments) {
    // A target that is a game object needs "component" to reach a component's method, while "hp"
    // already names a component. SetActive belongs to the object itself and needs none.
    GameObject* button = Button(R"([
        {"target": {"$ref": "door"}, "component": "Health", "method": "Heal", "argument": 5},
        {"target": {"$ref": "hp"}, "method": "Scale", "argument": 0.5},
        {"target": {"$ref": "door"}, "component": "Health", "method": "Shout", "argument": "open"},
        {"target": {"$ref": "hp"}, "method": "Toggle", "argument": true},
        {"target": {"$ref": "hp"}, "method": "Target", "argument": {"$ref": "door"}},
        {"target": {"$ref": "hp"}, "method": "Ping"},
        {"target": {"$ref": "door"}, "method": "SetActive", "argument": false}])");
    auto* hp = button->GetComponent<Health>();
    GameObject* door = button->transform()->Find("Door")->gameObject();
    std::vector<std::string> order;
    // Reads the door's state when the listener runs, not when it is added, which is what reveals
    // the order.
    hp->onDeath.AddListener(
        [&] { order.push_back("listener sees door active=" + std::to_string(door->IsActiveSelf())); });
    // Raises the list directly, so the amount stays 5 and onChanged is not raised.
    hp->onDeath.Invoke();
    // Each Health records only its own calls, so the seven authored calls split into two here and
    // four on the button. SetActive leaves no entry.
    EXPECT_EQ(door->GetComponent<Health>()->calls, (std::vector<std::string>{"Heal 5", "Shout open"}));
    EXPECT_EQ(hp->calls, (std::vector<std::string>{"Scale 0.500000", "Toggle on", "Target Door", "Ping"}));
    // SetActive(false) is the last authored call, so a 0 proves that the listener ran after all of
    // them.
    EXPECT_EQ(order, (std::vector<std::string>{"listener sees door active=0"}))
        << "code listeners come after the calls";
}

TEST_F(EventListTest, ADynamicCallReceivesTheRaisersArgument) {
    GameObject* button = Button(R"([{"target": {"$ref": "hp"}, "method": "Heal", "dynamic": true},
                                    {"target": {"$ref": "hp"}, "method": "Scale", "dynamic": true}])",
                                "onChanged");
    auto* hp = button->GetComponent<Health>();
    // SetAmount raises onChanged with 8, and both calls receive it. Scale takes a float, so the
    // int is converted and recorded as "8.000000". As 8 is above zero, onDeath stays silent.
    hp->SetAmount(8);
    EXPECT_EQ(hp->calls, (std::vector<std::string>{"Heal 8", "Scale 8.000000"}));
}

TEST_F(EventListTest, ATargetThatIsGoneIsSkipped) {
    GameObject* button =
        Button(R"([{"target": {"$ref": "door"}, "component": "Health", "method": "Heal", "argument": 1},
                                    {"target": {"$ref": "hp"}, "method": "Ping"}])");
    // The door is destroyed after loading, so the call was bound to a live target and loses it
    // before the event is raised. The second call shows that the rest of the list still runs.
    Object::DestroyImmediate(button->transform()->Find("Door")->gameObject());
    auto* hp = button->GetComponent<Health>();
    hp->onDeath.Invoke();
    EXPECT_EQ(hp->calls, (std::vector<std::string>{"Ping"}));
}

TEST_F(EventListTest, AnEventListIsAnObjectOfItsOwnThatOwnersShareOrReplace) {
    GameObject* object = Create("Owners");
    auto* a = object->AddComponent<Health>();
    auto* b = object->AddComponent<Health>();
    // Assignment shares the list and does not copy its calls: the call added to a afterwards is
    // run when b raises.
    b->onDeath = a->onDeath;
    a->onDeath.AddCall(EventCall::Bind(a, "Heal", 2));
    b->onDeath.Invoke();
    EXPECT_EQ(a->calls, (std::vector<std::string>{"Heal 2"})) << "b raises the list it shares with a";
    // Replaces only b's hold on the list; a keeps the shared one with its call. The Invoke below
    // therefore runs nothing, and a's record stays at one entry.
    b->onDeath = EventList<>();
    b->onDeath.Invoke();
    EXPECT_EQ(a->calls.size(), 1u) << "after replacing, b has a list of its own";
    // Binding checks the name and argument at once, so a bad call throws here and not when the
    // event is raised. The three cases are an unknown method, an argument of the wrong type and a
    // missing argument.
    EXPECT_THROW(EventCall::Bind(a, "Explode"), std::invalid_argument);
    EXPECT_THROW(EventCall::Bind(a, "Heal", std::string("lots")), std::invalid_argument);
    EXPECT_THROW(EventCall::Bind(a, "Heal"), std::invalid_argument) << "Heal needs its argument";
    // BindRaised takes the kind of value the event passes, and it must suit the method: int fits
    // Heal, but the last line shows that Shout, which takes a string, refuses it.
    a->onChanged.AddCall(EventCall::BindRaised(a, "Heal", EventList<int>::RaisedKind()));
    a->onChanged.Invoke(4);
    EXPECT_EQ(a->calls.back(), "Heal 4");
    EXPECT_THROW(EventCall::BindRaised(a, "Shout", ArgumentKind::Int), std::invalid_argument);
}

TEST_F(EventListTest, LoadingChecksEveryTargetMethodAndArgument) {
    struct Case {
        const char* calls;
        const char* pointer;
        const char* message;
    };
    const Case cases[] = {
        {R"([{"target": {"$ref": "hp"}, "method": "Explode"}])", "/template/components/0/onDeath/0/method",
         "Health has no method 'Explode' that content can call"},
        {R"([{"target": {"$ref": "door"}, "method": "Heal", "argument": 1}])",
         "/template/components/0/onDeath/0/method",
         "GameObject has no method 'Heal' that content can call (name its \"component\" to call a "
         "component's method)"},
        {R"([{"target": {"$ref": "door"}, "component": "Runner", "method": "Heal"}])",
         "/template/components/0/onDeath/0/component", "the target has no Runner component"},
        {R"([{"target": {"$ref": "nobody"}, "method": "Ping"}])",
         "/template/components/0/onDeath/0/target/$ref", "no object of this file has the id 'nobody'"},
        {R"([{"target": {"$ref": "hp"}, "method": "Heal"}])", "/template/components/0/onDeath/0",
         "the method Heal takes int: give an \"argument\" or \"dynamic\": true"},
        {R"([{"target": {"$ref": "hp"}, "method": "Heal", "argument": "x"}])",
         "/template/components/0/onDeath/0/argument",
         "expected a whole number from -2147483648 to 2147483647, found the string \"x\""},
        {R"([{"target": {"$ref": "hp"}, "method": "Ping", "argument": 1}])",
         "/template/components/0/onDeath/0/argument", "the method Ping takes no argument"},
        {R"([{"target": {"$ref": "hp"}, "method": "Heal", "dynamic": true}])",
         "/template/components/0/onDeath/0",
         "this event passes no argument, so a call cannot be \"dynamic\""},
        {R"([{"target": {"$ref": "hp"}, "method": "Target", "argument": {"$ref": "hp"}}])",
         "/template/components/0/onDeath/0/argument",
         "the method Target takes a GameObject, but 'hp' is not one"},
        {R"([{"method": "Ping"}])", "/template/components/0/onDeath/0",
         "an event call needs \"target\" and \"method\""},
        {R"([{"target": {"$ref": "hp"}, "method": "Ping", "when": 1}])",
         "/template/components/0/onDeath/0/when", "unknown key 'when' of an event call"},
        {R"([{"target": null, "method": "Ping"}])", "/template/components/0/onDeath/0/target",
         "an event call needs a target, not null"},
        {R"([{"target": {"$ref": "door"}, "component": "Nothing", "method": "Ping"}])",
         "/template/components/0/onDeath/0/component", "unknown component type 'Nothing'"},
        {R"([{"target": {"$ref": "hp"}, "method": ""}])", "/template/components/0/onDeath/0/method",
         "expected a method name"},
        {R"([{"target": {"$ref": "hp"}, "method": "Heal", "dynamic": 1}])",
         "/template/components/0/onDeath/0/dynamic", "expected true or false"},
        {R"([{"target": {"$ref": "hp"}, "method": "Heal", "argument": 1, "dynamic": true}])",
         "/template/components/0/onDeath/0", "either the raiser's argument (\"dynamic\") or a constant"},
    };
    for (const Case& c : cases) {
        Add("b.json",
            std::string(
                R"({"template": {"name": "B", "components": [{"$type": "Health", "$id": "hp", "onDeath": )") +
                c.calls + R"(}], "children": [{"$id": "door", "name": "Door"}]}})");
        Reset();
        auto issues = Problems([&] { InstantiateTemplate("b.json"); });
        ASSERT_FALSE(issues.empty()) << c.calls;
        EXPECT_EQ(issues[0].pointer, c.pointer) << c.calls;
        EXPECT_NE(issues[0].message.find(c.message), std::string::npos) << issues[0].message;
    }
    Add("b.json", R"({"template": {"name": "B", "components": [{"$type": "Health", "$id": "hp", "onChanged": [
        {"target": {"$ref": "hp"}, "method": "Shout", "dynamic": true}]}]}})");
    Reset();
    auto issues = Problems([&] { InstantiateTemplate("b.json"); });
    EXPECT_TRUE(Mentions(issues, "the method Shout takes string, but this event passes int")) << Join(issues);
}

} // namespace
} // namespace Tallowmere::Testing

namespace Tallowmere::Testing {
namespace {

TEST_F(EventListTest, AnEventOfAnotherKindStillReachesItsListenersAndArgumentFreeCalls) {
    GameObject* object = Create("Owner");
    auto* health = object->AddComponent<Health>();
    EventList<const Range&> changed;
    // Checked at compile time: a Range has no argument kind that authored calls can receive, so it
    // counts as None, while a const reference to a string still counts as String.
    static_assert(EventList<const Range&>::RaisedKind() == ArgumentKind::None);
    static_assert(EventList<const std::string&>::RaisedKind() == ArgumentKind::String);
    // Ping takes no argument, so it can be bound to an event whose value authored calls cannot
    // take.
    changed.AddCall(EventCall::Bind(health, "Ping"));
    Range seen;
    // Copies the value, because the Range passed to Invoke is a temporary that ends with that
    // statement. seen starts as 0 to 1, so finding 2 to 3 proves the listener received it.
    changed.AddListener([&](const Range& r) { seen = r; });
    changed.Invoke(Range{2, 3});
    EXPECT_EQ(health->calls, (std::vector<std::string>{"Ping"}));
    EXPECT_EQ(seen, (Range{2, 3}));
}

// Changes its own event list while a raise walks it, then reads its argument (which lives in the call).
class Rewirer : public Component {
public:
    EventList<> list;
    std::vector<std::string> calls;

    void Rewire(const std::string& how) {
        if (how == "clear") {
            list.Calls().clear();
        } else {
            for (int i = 0; i < 32; ++i)
                list.AddCall(EventCall::Bind(this, "Ping"));
        }
        calls.push_back("Rewire " + how);
    }
    void Ping() { calls.push_back("Ping"); }

    static void Reflect(TypeBuilder<Rewirer>& t) {
        t.Method("Rewire", &Rewirer::Rewire);
        t.Method("Ping", &Rewirer::Ping);
    }
};

TEST_F(EventListTest, ACallThatClearsOrExtendsItsListDuringTheRaise) {
    // The probe: the call's own argument and the rest of the walk were freed under it. A raise walks the
    // calls as they stood when it began; the change counts from the next raise.
    TypeRegistry::Global().Register<Rewirer, Component>();
    struct Case {
        const char* how;
        size_t callsAfter;
    } cases[] = {{"clear", 0}, {"extend", 34}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        auto* rewirer = Create("Rewirer")->AddComponent<Rewirer>();
        rewirer->list.AddCall(EventCall::Bind(rewirer, "Rewire", std::string(c.how)));
        rewirer->list.AddCall(EventCall::Bind(rewirer, "Ping"));
        rewirer->list.Invoke();
        EXPECT_EQ(rewirer->calls, (std::vector<std::string>{std::string("Rewire ") + c.how, "Ping"}));
        EXPECT_EQ(rewirer->list.Calls().size(), c.callsAfter);
    }
}

} // namespace
} // namespace Tallowmere::Testing
