/*
 * Supplies the content tests with types that cover plain values, records, owned polymorphic
 * values, references and event lists. A type's static Reflect ties content names to members, and a
 * derived type lists only its own fields because its base is named at registration. Members left
 * out of Reflect, such as Probe::seenPosition and Health::calls, record what happened at run time.
 * Probe's journal and Linker's serial counter are static, so their contents last from one test to
 * the next within a process unless something resets them.
 */
#pragma once
// Small component, record and asset types used only by the content tests.

#include "engine/content/Content.h"
#include "engine/core/Input.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tallowmere::Testing {

using namespace Engine;

// Content uses the names given to RegisterEnum in ContentTestTypes.cpp, so a new value needs an
// entry there too.
enum class Faction { Player, Enemy, Neutral };

// A plain record embedded by value.
struct Range {
    float min = 0.0f;
    float max = 1.0f;
    // Compares both floats exactly. With no constructor declared, Range stays an aggregate, and
    // Range{2, 3} sets min to 2 and max to 3.
    bool operator==(const Range&) const = default;

    static void Reflect(TypeBuilder<Range>& t) {
        t.Field("min", &Range::min);
        t.Field("max", &Range::max);
    }
};

// A record with a required field and a reference inside.
struct Waypoint {
    std::string label;
    Vector3 point{0.0f};
    Ref<GameObject> marker;

    static void Reflect(TypeBuilder<Waypoint>& t) {
        // Only label must be given; point and marker have usable defaults above.
        t.Field("label", &Waypoint::label).Required();
        t.Field("point", &Waypoint::point);
        t.Field("marker", &Waypoint::marker);
    }
};

// Polymorphic values owned by pointer.
struct Effect {
    // Skill and Kinds hold a Burn or Slow through unique_ptr<Effect>; without a virtual
    // destructor, deleting it through the base would be undefined behaviour.
    virtual ~Effect() = default;
    float strength = 1.0f;
    // Lets a test tell through an Effect pointer which concrete type was created.
    virtual std::string Describe() const { return "effect"; }
    static void Reflect(TypeBuilder<Effect>& t) { t.Field("strength", &Effect::strength); }
};
struct Burn : Effect {
    float perSecond = 2.0f;
    std::string Describe() const override { return "burn"; }
    static void Reflect(TypeBuilder<Burn>& t) { t.Field("perSecond", &Burn::perSecond); }
};
struct Slow : Effect {
    // Overrides Range's own defaults of 0 and 1, so a Slow with no authored factor has 0.2 to 0.5.
    Range factor{0.2f, 0.5f};
    std::string Describe() const override { return "slow"; }
    static void Reflect(TypeBuilder<Slow>& t) { t.Field("factor", &Slow::factor); }
};

// A data asset with embedded records, lists, owned values, an identity key and a reference to another asset.
class Skill : public DataAsset {
public:
    float cooldown = 1.0f;
    int charges = 3;
    std::vector<Range> ranges;
    // Null until set. A unique_ptr member also removes Skill's implicit copy constructor, so a
    // clone cannot be made by plain copying.
    std::unique_ptr<Effect> effect;
    Ref<Skill> next;
    // The initializer runs at each construction, so a Skill without an authored key still starts
    // with a generated one.
    IdentityKey key = IdentityKey::Generate();
    EventList<> onCast;
    // Not registered: a run-time member that starts fresh in a clone.
    int timesCast = 0;

    static void Reflect(TypeBuilder<Skill>& t) {
        t.Field("cooldown", &Skill::cooldown);
        t.Field("charges", &Skill::charges);
        t.Field("ranges", &Skill::ranges);
        t.Field("effect", &Skill::effect);
        t.Field("next", &Skill::next);
        t.Field("key", &Skill::key);
        t.Field("onCast", &Skill::onCast);
    }
};

class FireSkill : public Skill {
public:
    float heat = 10.0f;
    static void Reflect(TypeBuilder<FireSkill>& t) { t.Field("heat", &FireSkill::heat); }
};

// A component that records its handlers in a shared journal.
class Probe : public Component {
public:
    // A function-level static is built on first use and is the same vector in each source file.
    // All Probes append to it, so it shows how the handlers of different objects interleave.
    // ContentFixture clears it per test; a test on another fixture must do so itself.
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    std::string label;
    Vector3 seenPosition{0.0f};
    bool seenParent = false;

    // Takes a snapshot of position and parent at this moment. A test can then check that both were
    // in place before Awake ran, whatever moves the object later.
    void Awake() override {
        seenPosition = transform()->Position();
        seenParent = transform()->Parent() != nullptr;
        Journal().push_back("Awake " + label);
    }
    void OnEnable() override { Journal().push_back("OnEnable " + label); }
    void Start() override { Journal().push_back("Start " + label); }

    static void Reflect(TypeBuilder<Probe>& t) { t.Field("label", &Probe::label); }
};

// Health with a property, methods for events and an amount-changed event list.
class Health : public Component {
public:
    int max = 10;
    float regen = 0.0f;
    Faction faction = Faction::Neutral;
    EventList<int> onChanged;
    EventList<> onDeath;
    // One entry per call of the methods below, in call order, with the argument as text. Tests
    // compare the exact strings.
    std::vector<std::string> calls;

    int Amount() const { return m_amount; }
    // Stores the value first, so a listener that reads Amount() sees the new one. SetAmount(8)
    // raises only onChanged; SetAmount(0) raises onChanged and then onDeath. There is no clamping
    // to max and no test for an unchanged value, so a second SetAmount(0) raises both again.
    void SetAmount(int amount) {
        m_amount = amount;
        onChanged.Invoke(amount);
        if (amount <= 0) onDeath.Invoke();
    }
    void Heal(int amount) { calls.push_back("Heal " + std::to_string(amount)); }
    // std::to_string writes six decimals, so 0.5 is recorded as "Scale 0.500000".
    void Scale(float factor) { calls.push_back("Scale " + std::to_string(factor)); }
    void Shout(const std::string& text) { calls.push_back("Shout " + text); }
    void Toggle(bool on) { calls.push_back(std::string("Toggle ") + (on ? "on" : "off")); }
    void Ping() { calls.push_back("Ping"); }
    void Target(GameObject* object) {
        // A null object is a valid argument and is recorded as "Target none".
        calls.push_back("Target " + (object ? object->Name() : std::string("none")));
    }

    static void Reflect(TypeBuilder<Health>& t) {
        t.Field("max", &Health::max);
        t.Field("regen", &Health::regen);
        t.Field("faction", &Health::faction);
        // Bound to the accessors and not to m_amount, so a write through the registry runs
        // SetAmount and raises its events.
        t.Property("amount", &Health::Amount, &Health::SetAmount);
        t.Field("onChanged", &Health::onChanged);
        t.Field("onDeath", &Health::onDeath);
        // Event calls find methods by these names. One that is not listed, such as SetAmount, is
        // an ordinary C++ method only.
        t.Method("Heal", &Health::Heal);
        t.Method("Scale", &Health::Scale);
        t.Method("Shout", &Health::Shout);
        t.Method("Toggle", &Health::Toggle);
        t.Method("Ping", &Health::Ping);
        t.Method("Target", &Health::Target);
    }

private:
    int m_amount = 5;
};

// References of every reach: inside the tree, outside it, to assets, to templates.
class Linker : public Component {
public:
    Ref<GameObject> object;
    Ref<Health> health;
    Ref<Transform> anchor;
    std::vector<Ref<Health>> others;
    Ref<Skill> skill;
    TemplateRef<> spawn;
    // The root object of the referenced template must carry a Health; the untyped spawn above
    // names no such component.
    TemplateRef<Health> typedSpawn;
    IdentityKey key = IdentityKey::Generate();
    int serial = 0;

    // Returns the counter by reference, so the callback in Reflect can advance it and a test can
    // set it back.
    static int& NextSerial() {
        static int next = 0;
        return next;
    }

    static void Reflect(TypeBuilder<Linker>& t) {
        t.Field("object", &Linker::object);
        t.Field("health", &Linker::health);
        t.Field("anchor", &Linker::anchor);
        t.Field("others", &Linker::others);
        t.Field("skill", &Linker::skill);
        t.Field("spawn", &Linker::spawn);
        t.Field("typedSpawn", &Linker::typedSpawn);
        t.Field("key", &Linker::key);
        // The increment comes before the assignment: from a counter of 0, two calls give 1 and 2.
        // The value 0 thus marks a Linker whose serial was not assigned this way.
        t.Field("serial", &Linker::serial).Identity([](int& v) { v = ++NextSerial(); });
    }
};

// Every value kind in one place.
class Kinds : public Component {
public:
    bool flag = false;
    int count = 0;
    uint8_t small = 0;
    int64_t big = 0;
    float ratio = 0.0f;
    double precise = 0.0;
    std::string text;
    Faction faction = Faction::Player;
    Key key = Key::None;
    Vector2 v2{0.0f};
    Vector3 v3{0.0f};
    Vector4 v4{0.0f};
    Vector2Int cell{0};
    Quaternion rotation{1, 0, 0, 0};
    Color color;
    Curve curve;
    LayerMask mask;
    std::string tag = "Untagged";
    int layer = 0;
    std::vector<int> list;
    std::vector<std::string> tags;
    // A map iterates by sorted key, while the vector of pairs below keeps its entries in insertion
    // order.
    std::map<std::string, int> dictionary;
    std::vector<std::pair<std::string, Range>> ordered;
    Range range;
    std::unique_ptr<Effect> effect;
    std::vector<std::unique_ptr<Effect>> effects;
    // Null by default, like the owned effect above, so a test must check it before reading the
    // Range.
    std::shared_ptr<Range> sharedRange;
    Waypoint waypoint;
    std::array<int, 2> pair{0, 0};

    static void Reflect(TypeBuilder<Kinds>& t) {
        t.Field("flag", &Kinds::flag);
        t.Field("count", &Kinds::count);
        t.Field("small", &Kinds::small);
        t.Field("big", &Kinds::big);
        t.Field("ratio", &Kinds::ratio);
        t.Field("precise", &Kinds::precise);
        t.Field("text", &Kinds::text);
        t.Field("faction", &Kinds::faction);
        t.Field("key", &Kinds::key);
        t.Field("v2", &Kinds::v2);
        t.Field("v3", &Kinds::v3);
        t.Field("v4", &Kinds::v4);
        t.Field("cell", &Kinds::cell);
        t.Field("rotation", &Kinds::rotation);
        t.Field("color", &Kinds::color);
        t.Field("curve", &Kinds::curve);
        t.Field("mask", &Kinds::mask);
        // By C++ type, tag is just a string and layer just an int; AsTag and AsLayer tell the
        // registry to treat them as project names. On the tags vector the same mark concerns its
        // elements.
        t.Field("tag", &Kinds::tag).AsTag();
        t.Field("layer", &Kinds::layer).AsLayer();
        t.Field("list", &Kinds::list);
        t.Field("tags", &Kinds::tags).AsTag();
        t.Field("dictionary", &Kinds::dictionary);
        t.Field("ordered", &Kinds::ordered);
        t.Field("range", &Kinds::range);
        t.Field("effect", &Kinds::effect);
        t.Field("effects", &Kinds::effects);
        t.Field("sharedRange", &Kinds::sharedRange);
        t.Field("waypoint", &Kinds::waypoint);
        t.Field("pair", &Kinds::pair);
    }
};

// A base component with a field that derived types inherit.
class Mover : public Component {
public:
    float speed = 1.0f;
    virtual std::string Kind() const { return "mover"; }
    static void Reflect(TypeBuilder<Mover>& t) {
        // Marks Mover as abstract for the registry only. The class has no pure virtual function,
        // so C++ code could still construct one.
        t.Abstract();
        t.Field("speed", &Mover::speed);
    }
};
class Runner : public Mover {
public:
    float jump = 2.0f;
    std::string Kind() const override { return "runner"; }
    // The speed field is not repeated here, because Runner is registered with Mover as its base.
    static void Reflect(TypeBuilder<Runner>& t) { t.Field("jump", &Runner::jump); }
};

// Registers every type above once (into the global registry).
void RegisterContentTestTypes();

} // namespace Tallowmere::Testing
