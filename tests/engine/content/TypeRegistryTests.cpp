// The registry: names, bases, inherited fields, methods callable by name, and the completeness check.

#include "tests/engine/content/ContentFixture.h"

namespace Tallowmere::Testing {
namespace {

// Checks how types enter the registry and what can be asked of them afterwards: bases, inherited
// fields, methods called by name. The small types at the top are deliberately incomplete or
// contradictory, and the tests hand them to registries of their own, so the global registry that
// the other tests read is not affected. The method tests use the global registry and live objects,
// and recognise a call by the text that Health records in calls.
struct Unregistered {
    int x = 0;
};
// Both fields have types that are missing from the registry, one used directly and one wrapped in
// a vector of unique_ptr.
struct UsesUnregistered {
    Unregistered inner;
    std::vector<std::unique_ptr<Effect>> fine;
    static void Reflect(TypeBuilder<UsesUnregistered>& t) {
        t.Field("inner", &UsesUnregistered::inner);
        t.Field("fine", &UsesUnregistered::fine);
    }
};
// Has no Reflect function, so its description must be passed in at registration.
class Orphan : public Component {};
// Describes the same field name twice, which must make its registration throw.
class Twice : public Component {
public:
    int a = 0;
    static void Reflect(TypeBuilder<Twice>& t) {
        t.Field("a", &Twice::a);
        t.Field("a", &Twice::a);
    }
};
// The clash is in the registered name and not in the C++ members: other is published as "speed", a
// name that Runner already inherits.
class Shadow : public Runner {
public:
    float other = 0;
    static void Reflect(TypeBuilder<Shadow>& t) { t.Field("speed", &Shadow::other); }
};

TEST(TypeRegistryTest, NamesBasesAndInheritedFields) {
    // This test has no fixture, so it registers the types itself before it reads the global
    // registry.
    RegisterContentTestTypes();
    const TypeRegistry& types = TypeRegistry::Global();
    const TypeInfo* runner = types.Find("Runner");
    ASSERT_TRUE(runner);
    EXPECT_EQ(runner, types.Find<Runner>());
    EXPECT_EQ(runner->Base(), types.Find("Mover"));
    EXPECT_TRUE(runner->IsA(*types.Find("Component")));
    EXPECT_TRUE(runner->IsComponent());
    EXPECT_TRUE(runner->CanCreate());
    EXPECT_FALSE(types.Find("Mover")->CanCreate()) << "marked abstract";
    EXPECT_FALSE(types.Find("Transform")->CanCreate());
    std::vector<std::string> names;
    for (const FieldInfo* f : runner->AllFields())
        names.push_back(f->Name());
    // "enabled" comes from Component, "speed" from Mover and "jump" from Runner, from the
    // outermost base inwards.
    EXPECT_EQ(names, (std::vector<std::string>{"enabled", "speed", "jump"})) << "base fields first";
    EXPECT_TRUE(types.Find("Skill")->IsDataAsset());
    EXPECT_FALSE(types.Find("Range")->IsObject());
    EXPECT_TRUE(types.FindEnum("Key"));
    EXPECT_TRUE(types.FindEnum("Faction"));
}

TEST(TypeRegistryTest, RegistrationMistakesAreLogicErrors) {
    // A local registry starts without these types, so the order of the calls below decides which
    // of them fail.
    TypeRegistry types;
    // No registered base.
    EXPECT_THROW((types.Register<Runner, Mover>()), std::logic_error);
    // A name taken by another type.
    types.Register<Range>("Thing");
    EXPECT_THROW(types.Register<Waypoint>("Thing"), std::logic_error);
    // The same type under another name.
    EXPECT_THROW(types.Register<Range>("Other"), std::logic_error);
    // Again with the same name: nothing happens.
    EXPECT_NO_THROW(types.Register<Range>("Thing"));
    // A field twice, and a field hiding a base field.
    EXPECT_THROW((types.Register<Twice, Component>()), std::logic_error);
    types.Register<Mover, Component>();
    // The same registration that was refused at the top succeeds now that Mover is in, so the
    // failed attempt left nothing in the way.
    types.Register<Runner, Mover>();
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_THROW((types.Register<Shadow, Runner>()), std::logic_error);
    // A type described with a lambda, for types that cannot be changed.
    const TypeInfo& orphan =
        types.Register<Orphan, Component>("Orphan", [](TypeBuilder<Orphan>& t) { t.Abstract(); });
    EXPECT_FALSE(orphan.CanCreate());
}

TEST(TypeRegistryTest, CompletenessCheckNamesTypesThatAreMissing) {
    TypeRegistry types;
    // Registering succeeds although the field types are unknown. The gaps are reported by
    // CheckComplete, so types may be registered before those their fields use.
    types.Register<UsesUnregistered>();
    std::vector<std::string> problems = types.CheckComplete();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("UsesUnregistered.inner uses the type Unregistered"), std::string::npos)
        << problems[0];
    // The check looks through the vector and the unique_ptr and names Effect, the type that has to
    // be registered.
    EXPECT_NE(problems[1].find("UsesUnregistered.fine uses the type Effect"), std::string::npos)
        << problems[1];
    // Closes one of the two gaps, and the one for Unregistered is left.
    types.Register<Effect>();
    EXPECT_EQ(types.CheckComplete().size(), 1u);
}

class MethodTest : public ContentFixture {};

TEST_F(MethodTest, MethodsAreCalledByNameWithTheirArgumentKind) {
    GameObject* object = Create("Target");
    auto* health = object->AddComponent<Health>();
    const TypeInfo* type = TypeRegistry::Global().TypeOf(*health);
    ASSERT_TRUE(type);
    // A null recorded marks a method that leaves no line in calls and is checked by its effect
    // after the loop.
    struct Case {
        const char* method;
        MethodArgument argument;
        const char* recorded;
    };
    const Case cases[] = {
        {"Ping", {}, "Ping"},
        {"Heal", 4, "Heal 4"},
        {"Scale", 2.5f, "Scale 2.500000"},
        {"Scale", 3, "Scale 3.000000"}, // an int serves a float parameter
        {"Shout", std::string("hey"), "Shout hey"},
        {"Toggle", true, "Toggle on"},
        {"Target", Ref<Object>(object), "Target Target"},
        {"SetEnabled", false, nullptr}, // inherited from Component
    };
    for (const Case& c : cases) {
        const MethodInfo* method = type->FindMethod(c.method);
        ASSERT_TRUE(method) << c.method;
        // Emptied for each case, so a size of 1 means that this Invoke made exactly one call.
        health->calls.clear();
        method->Invoke(health, c.argument);
        if (c.recorded) {
            ASSERT_EQ(health->calls.size(), 1u) << c.method;
            EXPECT_EQ(health->calls[0], c.recorded);
        }
    }
    // The effect of the table's last row, SetEnabled with false.
    EXPECT_FALSE(health->IsEnabled());
    // An int is widened for a float parameter, but a string is not converted to an int.
    EXPECT_THROW(type->FindMethod("Heal")->Invoke(health, std::string("x")), std::invalid_argument);
    EXPECT_THROW(type->FindMethod("Heal")->Invoke(object, 1), std::invalid_argument)
        << "a GameObject is no Health";
    const MethodInfo* setActive = TypeRegistry::Global().TypeOf(*object)->FindMethod("SetActive");
    ASSERT_TRUE(setActive);
    setActive->Invoke(object, false);
    EXPECT_FALSE(object->IsActiveSelf());
}

} // namespace
} // namespace Tallowmere::Testing

namespace Tallowmere::Testing {
namespace {

TEST_F(MethodTest, SendMethodCallsEveryComponentThatHasTheMethod) {
    GameObject* object = Create("Animated");
    auto* first = object->AddComponent<Health>();
    object->AddComponent<Probe>();
    auto* second = object->AddComponent<Health>();
    // Counts the components that were called: the two Health, but not the Probe between them.
    EXPECT_EQ(SendMethod(object, "Heal", 3), 2);
    EXPECT_EQ(first->calls, (std::vector<std::string>{"Heal 3"}));
    EXPECT_EQ(second->calls, (std::vector<std::string>{"Heal 3"}));
    // No component with the method is not an error and gives 0, while a wrong argument kind
    // throws.
    EXPECT_EQ(SendMethod(object, "Nothing"), 0);
    EXPECT_THROW(SendMethod(object, "Heal", std::string("x")), std::invalid_argument);
    EXPECT_TRUE(CallMethod(first, "Ping"));
    // For a single component the result tells whether the method was found.
    EXPECT_FALSE(CallMethod(first, "Pong"));
}

} // namespace
} // namespace Tallowmere::Testing
