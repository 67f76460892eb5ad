// Instantiate from live objects: what is copied, what is drawn afresh, what is refused.

#include "tests/engine/content/ContentFixture.h"

namespace Tallowmere::Testing {
namespace {

// Copies live objects with Instantiate and compares the copy with its source. A source is first
// built in code or from a JSON template and given recognisable values, then copied. Refusals are
// checked by exception type and by the world's object count, activation by the journal that Probe
// components write to.
class InstantiateTest : public ContentFixture {};

// Never registered with the type registry, so one such component makes the whole object impossible
// to copy.
class NotRegistered : public Component {};

TEST_F(InstantiateTest, CopiesOnlyRegisteredFieldsAndDrawsIdentitiesAfresh) {
    GameObject* original = Create("Original");
    original->SetTag("Player");
    original->SetLayer(5);
    auto* kinds = original->AddComponent<Kinds>();
    kinds->effect = std::make_unique<Burn>();
    kinds->effect->strength = 7;
    kinds->list = {1, 2};
    auto* linker = original->AddComponent<Linker>();
    linker->serial = 42;
    auto* health = original->AddComponent<Health>();
    health->SetEnabled(false);
    health->SetAmount(3);
    // Filled before copying, because an empty list here would look the same whether or not the
    // copy had taken it over.
    health->calls = {"not registered"};

    // Passing a component copies its whole GameObject and returns the matching component of the
    // copy, which is how tag, layer and sibling components can be checked below.
    auto* copiedLinker = Instantiate(linker);
    ASSERT_TRUE(copiedLinker);
    GameObject* copy = copiedLinker->gameObject();
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->Tag(), "Player");
    EXPECT_EQ(copy->Layer(), 5);
    auto* copiedKinds = copy->GetComponent<Kinds>();
    ASSERT_TRUE(copiedKinds->effect);
    EXPECT_NE(copiedKinds->effect.get(), kinds->effect.get()) << "owned values are copied, not shared";
    // The copy is made as a Burn and not cut down to the base class, whose Describe gives
    // "effect".
    EXPECT_EQ(copiedKinds->effect->Describe(), "burn");
    EXPECT_EQ(copiedKinds->effect->strength, 7.0f);
    EXPECT_EQ(copiedKinds->list, kinds->list);
    EXPECT_NE(copiedLinker->key, linker->key);
    EXPECT_NE(copiedLinker->serial, 42) << "an identity field is drawn by its own function";
    auto* copiedHealth = copy->GetComponent<Health>();
    EXPECT_FALSE(copiedHealth->IsEnabled());
    EXPECT_EQ(copiedHealth->Amount(), 3) << "a property is copied through its getter and setter";
    EXPECT_TRUE(copiedHealth->calls.empty()) << "unregistered members start fresh";
}

TEST_F(InstantiateTest, EventListsGetTheirOwnCallsRedirectedAndNoListeners) {
    Add("button.json", R"({"template": {"name": "Button",
        "components": [{"$type": "Health", "$id": "self", "onDeath": [{"target": {"$ref": "self"}, "method": "Ping"}]}]}})");
    GameObject* a = InstantiateTemplate("button.json");
    auto* health = a->GetComponent<Health>();
    int listened = 0;
    // Added at run time to the source alone. The copy's Invoke further down must therefore leave
    // the counter at 0.
    health->onDeath.AddListener([&] { ++listened; });
    GameObject* b = Instantiate(a);
    auto* copied = b->GetComponent<Health>();
    EXPECT_FALSE(copied->onDeath.SharesWith(health->onDeath));
    ASSERT_EQ(copied->onDeath.CallCount(), 1);
    // In the source this call targets the source's own Health, so the copy's call has to be
    // redirected to the copied Health.
    EXPECT_EQ(copied->onDeath.Calls()[0].target.Get(), copied);
    EXPECT_EQ(copied->onDeath.ListenerCount(), 0);
    copied->onDeath.Invoke();
    EXPECT_EQ(copied->calls, (std::vector<std::string>{"Ping"}));
    EXPECT_TRUE(health->calls.empty());
    EXPECT_EQ(listened, 0);
}

TEST_F(InstantiateTest, RefusesWhatItCannotCopy) {
    GameObject* original = Create("Original");
    original->AddComponent<Health>();
    original->AddComponent<NotRegistered>();
    // Counted once the source is complete, so a half-built copy that stayed behind would raise the
    // number.
    size_t before = world->ObjectCount();
    EXPECT_THROW(Instantiate(original), std::invalid_argument);
    EXPECT_EQ(world->ObjectCount(), before) << "nothing is left of a refused copy";
    EXPECT_THROW(Instantiate(static_cast<GameObject*>(nullptr)), std::invalid_argument);
    GameObject* gone = Create("Gone");
    Object::DestroyImmediate(gone);
    Ref<GameObject> ref(gone);
    EXPECT_THROW(Instantiate(ref.Get()), std::invalid_argument);
    EXPECT_THROW(Instantiate(TemplateSource()), std::invalid_argument);
    // A path that leaves the content root is an invalid argument, while a well-formed path without
    // a file is a ContentError.
    EXPECT_THROW(InstantiateTemplate("../outside.json"), std::invalid_argument);
    EXPECT_THROW(InstantiateTemplate("missing.json"), ContentError);
}

TEST_F(InstantiateTest, AnInactiveLiveObjectServesAsTemplate) {
    GameObject* hidden = Create("Hidden", nullptr, false);
    auto* probe = hidden->AddComponent<Probe>();
    // Set before copying, so "Awake copy" in the journal shows that fields are in place before
    // Awake runs.
    probe->label = "copy";
    GameObject* copy = Instantiate(hidden);
    EXPECT_FALSE(copy->IsActiveSelf());
    EXPECT_TRUE(Probe::Journal().empty());
    copy->SetActive(true);
    EXPECT_EQ(Probe::Journal(), (std::vector<std::string>{"Awake copy", "OnEnable copy"}));
}

} // namespace
} // namespace Tallowmere::Testing
