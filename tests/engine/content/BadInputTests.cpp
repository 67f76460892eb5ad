// Each kind of bad input ends in a clear error naming the file, the JSON pointer and what was expected;
// hostile files end in an error within bounded time and memory.

#include "tests/engine/content/ContentFixture.h"

#include <chrono>

namespace Tallowmere::Testing {
namespace {

// Most of these tests write their case to t.json, so the expected messages begin with that name
// unless the mistake lies in another file.
class BadInputTest : public ContentFixture {};

// A null issue marks a case that has to load without an error.
struct BadCase {
    const char* what;
    // JSON text for the whole list, brackets included, which the loop pastes into a template.
    const char* components; // the components of a template's root
    const char* issue;      // the whole first issue
};

TEST_F(BadInputTest, EachKindOfMistakeGivesItsMessage) {
    // Both files are valid in themselves. The cases refer to them from fields that want something
    // else: the skill where a Health is expected, the template where a data asset is expected.
    Add("assets/skill.json", R"({"asset": {"$type": "Skill"}})");
    Add("other.json", R"({"template": {"name": "Other"}})");
    // Each case has one mistake in the root's components. In "duplicate id" the component takes
    // the id "arm" first, so the error lands on the child that takes it again. In "huge integer"
    // the number is beyond 64 bits and is reported in floating-point form as 1e+20.
    const BadCase cases[] = {
        {"unknown type", R"([{"$type": "Healt"}])",
         "t.json:/template/components/0/$type: unknown type 'Healt'"},
        {"unknown field", R"([{"$type": "Health", "maxx": 3}])",
         "t.json:/template/components/0/maxx: unknown field 'maxx' of Health (did you mean 'max'?)"},
        {"wrong kind", R"([{"$type": "Health", "max": "ten"}])",
         "t.json:/template/components/0/max: expected a whole number from -2147483648 to 2147483647, found "
         "the string "
         "\"ten\""},
        {"missing required", R"([{"$type": "Kinds", "waypoint": {"point": [0, 0, 0]}}])",
         "t.json:/template/components/0/waypoint: missing the required field 'label' of Waypoint"},
        {"dangling local", R"([{"$type": "Linker", "health": {"$ref": "nobody"}}])",
         "t.json:/template/components/0/health/$ref: no object of this file has the id 'nobody'"},
        {"dangling asset", R"([{"$type": "Linker", "skill": "assets/none.json"}])",
         "t.json:/template/components/0/skill: the data asset 'assets/none.json' cannot be loaded: there is "
         "no such file"},
        {"wrong target type", R"([{"$type": "Linker", "health": {"$ref": "arm"}}])",
         "t.json:/template/components/0/health: expected a reference to a Health, but 'arm' is the object "
         "'Arm', which "
         "has no Health"},
        {"asset of another type", R"([{"$type": "Linker", "health": "assets/skill.json"}])",
         "t.json:/template/components/0/health: expected a reference to a Health, but 'assets/skill.json' is "
         "a Skill"},
        {"not an asset file", R"([{"$type": "Linker", "skill": "other.json"}])",
         "t.json:/template/components/0/skill: the data asset 'other.json' cannot be loaded: the file holds "
         "a template, "
         "not data assets"},
        {"path with ..", R"([{"$type": "Linker", "skill": "../secret.json"}])",
         "t.json:/template/components/0/skill: the asset path '../secret.json' is refused: the path leaves "
         "the content "
         "root ('..' is refused)"},
        {"absolute path", R"([{"$type": "Linker", "spawn": "/etc/passwd"}])",
         "t.json:/template/components/0/spawn: the template path '/etc/passwd' is refused: absolute paths "
         "are refused; "
         "give a path relative to the content root"},
        {"missing template", R"([{"$type": "Linker", "spawn": "nothing.json"}])",
         "t.json:/template/components/0/spawn: there is no template file 'nothing.json'"},
        {"unknown enum name", R"([{"$type": "Health", "faction": "Pirates"}])",
         "t.json:/template/components/0/faction: expected one of Player, Enemy or Neutral (Faction), found "
         "the string "
         "\"Pirates\""},
        {"unknown key name", R"([{"$type": "Kinds", "key": "F13"}])",
         "t.json:/template/components/0/key: expected one of None, A, B, C, D, E, F, G, H, I, J, K, ... (70 "
         "names) (Key), "
         "found the string \"F13\""},
        {"unknown tag", R"([{"$type": "Kinds", "tag": "Pirate"}])",
         "t.json:/template/components/0/tag: unknown tag 'Pirate' (add it to the tags of project.json)"},
        {"unknown layer", R"([{"$type": "Kinds", "mask": ["Default", "Lava"]}])",
         "t.json:/template/components/0/mask/1: unknown layer 'Lava' (name it in the layers of "
         "project.json)"},
        {"not a component", R"([{"$type": "Range"}])",
         "t.json:/template/components/0/$type: the type Range is not a component"},
        {"abstract", R"([{"$type": "Mover"}])",
         "t.json:/template/components/0/$type: the type Mover is abstract; name a concrete component type"},
        {"transform", R"([{"$type": "Transform"}])",
         "t.json:/template/components/0/$type: every object has its Transform; give its pose with the "
         "object's "
         "position, rotation and scale"},
        {"wrong derived type", R"([{"$type": "Kinds", "effect": {"$type": "Range"}}])",
         "t.json:/template/components/0/effect/$type: the type Range is not an Effect"},
        {"vector size", R"([{"$type": "Kinds", "v3": [1, 2]}])",
         "t.json:/template/components/0/v3: expected a list of 3 numbers, found a list of 2 values"},
        {"float too large", R"([{"$type": "Kinds", "ratio": 1e39}])",
         "t.json:/template/components/0/ratio: expected a number of at most 340282346638 in size, found the "
         "number 1e+39"},
        {"integer too large", R"([{"$type": "Kinds", "small": 256}])",
         "t.json:/template/components/0/small: expected a whole number from 0 to 255, found the number 256"},
        {"huge integer", R"([{"$type": "Kinds", "big": 99999999999999999999}])",
         "t.json:/template/components/0/big: expected a whole number from -9223372036854775808 to "
         "9223372036854775807, "
         "found the number 1e+20"},
        {"curve order", R"([{"$type": "Kinds", "curve": [[1, 0], [0, 1]]}])",
         "t.json:/template/components/0/curve/1: the keys of a curve must be in time order"},
        {"duplicate id", R"([{"$type": "Health", "$id": "arm"}])",
         "t.json:/template/children/0/$id: the id 'arm' is used twice in this file"},
        {"bad colour", R"([{"$type": "Kinds", "color": "red"}])",
         "t.json:/template/components/0/color: expected a colour [r, g, b, a] with channels 0 to 1, or "
         "\"#RRGGBB\" / "
         "\"#RRGGBBAA\", found the string \"red\""},
        {"typed template root", R"([{"$type": "Linker", "typedSpawn": {"$ref": "arm"}}])", nullptr},
    };
    for (const BadCase& c : cases) {
        // The child "arm" is there in each case. It gives "$ref" a target that exists but has no
        // Health, and an id to collide with.
        Add("t.json", std::string(R"({"template": {"name": "T", "components": )") + c.components +
                          R"(, "children": [{"$id": "arm", "name": "Arm"}]}})");
        // t.json was loaded for the case before, so the loaded content has to go before the new
        // text counts. The two files added above stay.
        Reset();
        // The reference to "arm" in typedSpawn is accepted at load time, so this case only asks
        // that nothing is thrown.
        if (!c.issue) {
            EXPECT_NO_THROW(InstantiateTemplate("t.json"))
                << c.what << ": checked by check-content, not here";
            continue;
        }
        auto issues = Problems([&] { InstantiateTemplate("t.json"); });
        // This has to be an ASSERT, because the next line reads the first issue and an empty list
        // has none.
        ASSERT_FALSE(issues.empty()) << c.what;
        EXPECT_EQ(issues[0].ToString(), c.issue) << c.what;
    }
}

TEST_F(BadInputTest, ObjectAndFileMistakes) {
    struct Case {
        const char* what;
        const char* file;
        const char* issue;
    };
    const Case cases[] = {
        {"not JSON", R"({"template": {"name": )",
         "t.json:/: invalid JSON: parse error at line 1, column 23: syntax error while parsing value"},
        {"duplicate key", R"({"template": {"name": "A", "name": "B"}})",
         "t.json:/template: the key 'name' is given twice in one object"},
        {"unknown object key", R"({"template": {"nmae": "A"}})",
         "t.json:/template/nmae: unknown key 'nmae' of an object (expected $id, name, tag, layer, active, "
         "position, "
         "rotation, scale, components, children)"},
        {"wrong top level", R"({"templates": {}})",
         "t.json:/templates: unknown top-level key 'templates' (did you mean 'template'?); a content file "
         "has "
         "one key: \"scene\", \"template\", \"asset\", \"assets\" or \"project\""},
        {"stray top-level key", R"({"template": {}, "overrides": []})",
         "t.json:/overrides: unknown top-level key 'overrides'; a content file has one key: \"scene\", "
         "\"template\", \"asset\", \"assets\" or \"project\""},
        {"children not a list", R"({"template": {"children": {}}})",
         "t.json:/template/children: expected a list of child objects, found an object"},
        {"component without type", R"({"template": {"components": [{"max": 1}]}})",
         "t.json:/template/components/0: a component needs \"$type\""},
        {"id with slash", R"({"template": {"$id": "a/b"}})",
         "t.json:/template/$id: a local id cannot contain '/'"},
        {"layer number", R"({"template": {"layer": 40}})",
         "t.json:/template/layer: expected a layer name or a layer number from 0 to 31, found the number 40"},
        {"override target",
         R"({"template": {"children": [{"$template": "inner.json", "overrides": [{"target": "x", "fields": {}}]}]}})",
         "t.json:/template/children/0/overrides/0/target: the template has no id 'x'"},
        {"override path",
         R"({"template": {"children": [{"$template": "inner.json", "overrides": [{"object": "No/Where", "fields": {}}]}]}})",
         "t.json:/template/children/0/overrides/0/object: the template has no object at 'No/Where'"},
        {"override component",
         R"({"template": {"children": [{"$template": "inner.json", "overrides": [{"component": "Runner", "fields": {}}]}]}})",
         "t.json:/template/children/0/overrides/0/component: the object 'Inner' of the template has no "
         "Runner"},
        {"override field",
         R"({"template": {"children": [{"$template": "inner.json", "overrides": [{"target": "hp", "fields": {"mx": 1}}]}]}})",
         "t.json:/template/children/0/overrides/0/fields/mx: unknown field 'mx' of Health (did you mean "
         "'max'?)"},
        {"overrides not a list",
         R"({"template": {"children": [{"$template": "inner.json", "overrides": {}}]}})",
         "t.json:/template/children/0/overrides: expected a list of overrides"},
        {"override without fields",
         R"({"template": {"children": [{"$template": "inner.json", "overrides": [{"target": "hp"}]}]}})",
         "t.json:/template/children/0/overrides/0: an override needs \"fields\""},
        {"override key",
         R"({"template": {"children": [{"$template": "inner.json", "overrides": [{"target": "hp", "feilds": {}, "fields": {}}]}]}})",
         "t.json:/template/children/0/overrides/0/feilds: unknown key 'feilds' of an override "
         "(expected target, object, component, fields)"},
        {"override component of a component",
         R"({"template": {"children": [{"$template": "inner.json", "overrides": [{"target": "hp", "component": "Health", "fields": {}}]}]}})",
         "t.json:/template/children/0/overrides/0/component: the target is a component already"},
        {"override object key",
         R"({"template": {"children": [{"$template": "inner.json", "overrides": [{"fields": {"max": 1}}]}]}})",
         "t.json:/template/children/0/overrides/0/fields/max: unknown key 'max' of an object"},
        {"inner template broken", R"({"template": {"children": [{"$template": "broken.json"}]}})",
         "broken.json:/template/components/0/$type: unknown type 'Nope'"},
    };
    Add("inner.json", R"({"template": {"name": "Inner", "components": [{"$type": "Health", "$id": "hp"}]}})");
    Add("broken.json", R"({"template": {"name": "Broken", "components": [{"$type": "Nope"}]}})");
    for (const Case& c : cases) {
        Add("t.json", c.file);
        Reset();
        auto issues = Problems([&] { InstantiateTemplate("t.json"); });
        ASSERT_FALSE(issues.empty()) << c.what;
        EXPECT_EQ(issues[0].ToString().substr(0, std::string(c.issue).size()), c.issue) << c.what;
    }
}

TEST_F(BadInputTest, EveryProblemOfAFileIsReportedNotOnlyTheFirst) {
    // Five mistakes in one file: two wrong values in Health, a type that does not exist, a number
    // in place of a vector, and a name that is no string.
    Add("t.json", R"({"template": {"name": "T", "components": [
        {"$type": "Health", "max": "a", "regen": "b"}, {"$type": "Nope"}, {"$type": "Kinds", "v2": 1}],
        "children": [{"name": 5}]}})");
    auto issues = Problems([&] { InstantiateTemplate("t.json"); });
    // Only the places are compared, so a change of wording does not break this test.
    std::vector<std::string> pointers;
    for (const auto& i : issues)
        pointers.push_back(i.pointer);
    // The order shows two passes. The objects and the types of their components come first, down
    // through the children, and the fields of the components after that. This is why the child's
    // name is reported before the "max" of the root's first component.
    EXPECT_EQ(pointers,
              (std::vector<std::string>{"/template/components/1/$type", "/template/children/0/name",
                                        "/template/components/0/max", "/template/components/0/regen",
                                        "/template/components/2/v2"}))
        << Join(issues);
}

// The steady clock never runs backwards, so a change of the system time cannot spoil the
// measurement. An exception from f passes through and no time is returned.
template <class F>
double Seconds(F&& f) {
    auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each file is built to break one limit while staying inside the others, so the message shows
// which limit stopped it.
TEST_F(BadInputTest, HostileFilesEndInAnErrorWithinBoundedTime) {
    struct Case {
        const char* what;
        // A string of its own and not a literal, because most of these files are put together at
        // run time.
        std::string file;
        const char* message;
    };
    // The brackets are balanced, 100000 of each, so this is valid JSON and only its depth can be
    // refused.
    std::string deep = R"({"template": {"components": [{"$type": "Kinds", "list": )" +
                       std::string(100000, '[') + std::string(100000, ']') + "}]}}";
    // At 2 MiB the name is over the limit of 1 MiB for a string, but the file is still under the 4
    // MiB allowed for a file.
    std::string longString = R"({"template": {"name": ")" + std::string(2 * 1024 * 1024, 'x') + "\"}}";
    // A correct small template followed by 5 MiB of spaces, so nothing but the size is wrong.
    std::string huge = R"({"template": {"name": "x"}})" + std::string(5 * 1024 * 1024, ' ');
    std::string many = R"({"template": {"name": "x", "children": [)";
    // Three bytes an object make about 900 kB, far below the file limit, yet the 300001 children
    // are more than the 200000 objects allowed.
    for (int i = 0; i < 300000; ++i)
        many += "{},";
    // The last child comes without a comma, which keeps the list valid JSON.
    many += "{}]}}";
    std::string manyKeys = R"({"template": {"components": [{"$type": "Kinds")";
    // At most 12 bytes a key make less than 2 MB, so the file is read in full and the unknown
    // fields themselves are the problem.
    for (int i = 0; i < 150000; ++i)
        manyKeys += ",\"k" + std::to_string(i) + "\":1";
    manyKeys += "}]}}";
    // 1e999 is beyond the largest double, about 1.8e308, so the parser already refuses it and no
    // field ever sees it.
    const Case cases[] = {
        {"deep nesting", deep, "the values nest deeper than 64 levels"},
        {"enormous string", longString, "a string is longer than the limit of 1048576 bytes"},
        {"enormous file", huge, "the file is larger than 4 MiB"},
        {"huge number", R"({"template": {"position": [1e999, 0, 0]}})",
         "invalid JSON: number overflow parsing '1e999'"},
        {"many keys", manyKeys, "unknown field 'k0' of Kinds"},
        {"many objects", many, "the content makes more than 200000 objects and components; refused"},
    };
    for (const Case& c : cases) {
        Add("t.json", c.file);
        Reset();
        std::vector<ContentIssue> issues;
        // The inner assignment keeps the issues while the outer lambda is timed, so the
        // measurement covers both the load and the collecting of its problems.
        double seconds = Seconds([&] { issues = Problems([&] { InstantiateTemplate("t.json"); }); });
        ASSERT_FALSE(issues.empty()) << c.what;
        // The text may stand anywhere in the message, since the parser puts its own words around
        // it.
        EXPECT_NE(issues[0].message.find(c.message), std::string::npos)
            << c.what << ": " << issues[0].message;
        // The size covers file, pointer and message together. A message that quoted the 2 MiB
        // string or the whole nested list would fail here.
        EXPECT_LT(issues[0].ToString().size(), 400u) << c.what << ": messages stay short";
        EXPECT_LT(seconds, 10.0) << c.what;
        // The file with 150000 unknown keys must not give 150000 issues, so the list has to be cut
        // off.
        EXPECT_LE(issues.size(), 501u) << c.what;
    }
}

TEST_F(BadInputTest, NestedTemplatesCannotMultiplyWithoutBound) {
    // Each level holds ten instances of the level below: 10^8 objects if nothing stopped it.
    Add("l0.json", R"({"template": {"name": "Leaf"}})");
    // Each file is tiny, so no limit on a single file can help; the objects have to be counted
    // across all nested templates. A full l5 has 111111 objects and would still pass, but a full
    // l6 has 1111111, so the load is refused long before l8 is complete.
    for (int level = 1; level <= 8; ++level) {
        std::string children;
        for (int i = 0; i < 10; ++i)
            children +=
                std::string(i ? "," : "") + R"({"$template": "l)" + std::to_string(level - 1) + R"(.json"})";
        Add("l" + std::to_string(level) + ".json",
            R"({"template": {"name": "L", "children": [)" + children + "]}}");
    }
    std::vector<ContentIssue> issues;
    double seconds = Seconds([&] { issues = Problems([&] { InstantiateTemplate("l8.json"); }); });
    EXPECT_TRUE(Mentions(issues, "more than 200000 objects and components; refused")) << Join(issues);
    EXPECT_LT(seconds, 20.0);
    Step();
    // One object may remain, the holder of templates, which the last test of this file also
    // counts.
    EXPECT_LE(world->ObjectCount(), 1u) << "everything made for the refused load is gone";
}

} // namespace
} // namespace Tallowmere::Testing

namespace Tallowmere::Testing {
namespace {

// Has a setter that throws, to show what becomes of an exception raised while a value is being
// loaded.
class Picky : public Component {
public:
    int Size() const { return m_size; }
    void SetSize(int size) {
        // The check comes before the assignment, so a refused value leaves the old size in place.
        // Zero is accepted.
        if (size < 0) throw std::invalid_argument("a size cannot be negative");
        m_size = size;
    }
    // Registered with its getter and setter, so a value from content passes through the check in
    // SetSize and is not written straight to the member.
    static void Reflect(TypeBuilder<Picky>& t) { t.Property("size", &Picky::Size, &Picky::SetSize); }

private:
    int m_size = 0;
};

// Throws from its constructor on demand, so the failure comes before there is a component that
// could take values.
class Grumpy : public Component {
public:
    // Returns a reference to one flag shared by all instances, so a test can set it before any
    // Grumpy exists. It starts out false.
    static bool& Refuse() {
        static bool refuse = false;
        return refuse;
    }
    Grumpy() {
        if (Refuse()) throw std::runtime_error("not today");
    }
};

TEST_F(BadInputTest, WhatCodeRefusesWhileLoadingBecomesAnErrorOfTheContent) {
    // Content names its components by type, so both have to be registered before the scene is
    // loaded.
    TypeRegistry::Global().Register<Picky, Component>();
    TypeRegistry::Global().Register<Grumpy, Component>();
    // The object with the bad value comes first and the one with the throwing constructor second.
    // The issues come back the other way round.
    Add("t.json", R"({"scene": [{"name": "A", "components": [{"$type": "Picky", "size": -1}]},
                                {"name": "B", "components": [{"$type": "Grumpy"}]}]})");
    // Switched on only for the load. It is switched off again before the first ASSERT, which could
    // otherwise leave the test early with the flag still set for later code.
    Grumpy::Refuse() = true;
    size_t before = world->ObjectCount();
    auto issues = Problems([&] { LoadScene("t.json"); });
    Grumpy::Refuse() = false;
    ASSERT_EQ(issues.size(), 2u) << Join(issues);
    // The constructor's failure is reported first although it belongs to the second object,
    // because the components are made before their values are set. The text of the exception ends
    // up in the message.
    EXPECT_EQ(issues[0].ToString(), "t.json:/scene/1/components/0/$type: a Grumpy cannot be made: not today");
    EXPECT_EQ(issues[1].ToString(),
              "t.json:/scene/0/components/0/size: the value was refused: a size cannot be negative");
    // Neither object of the scene may survive the failed load, not even "A", whose component could
    // be made.
    EXPECT_EQ(world->ObjectCount(), before + 1) << "only the holder of templates stays";
}

// Counts how many were made, so a test can tell a template built again from one that was not.
class Counted : public Component {
public:
    static int& Made() {
        static int made = 0;
        return made;
    }
    Counted() { ++Made(); }
};

TEST_F(BadInputTest, ATemplateThatFailedIsNotBuiltAgainOnEveryRequest) {
    // A level of a thousand objects that fails at its last field: asked for again (a retry, a key held
    // down), it fails at once with the same problems instead of being built again.
    TypeRegistry::Global().Register<Counted, Component>();
    Add("leaf.json", R"({"template": {"name": "Leaf", "components": [{"$type": "Counted"}]}})");
    std::string children;
    for (int i = 0; i < 1000; ++i)
        children += std::string(i ? "," : "") + R"({"$template": "leaf.json"})";
    Add("level.json", R"({"template": {"name": "Level", "children": [)" + children +
                          R"(], "components": [{"$type": "Health", "max": "many"}]}})");
    Counted::Made() = 0;
    auto first = Problems([&] { InstantiateTemplate("level.json"); });
    const int made = Counted::Made();
    EXPECT_GE(made, 1000);
    for (int retry = 0; retry < 3; ++retry) {
        auto again = Problems([&] { InstantiateTemplate("level.json"); });
        EXPECT_EQ(Join(again), Join(first));
    }
    EXPECT_EQ(Counted::Made(), made) << "nothing was built again";
    EXPECT_TRUE(Mentions(first, "level.json:/template/components/0/max: expected a whole number"))
        << Join(first);

    // A fresh library (the content changed) builds it again.
    Add("level.json", R"({"template": {"name": "Level", "children": [{"$template": "leaf.json"}]}})");
    Reset();
    EXPECT_NO_THROW(InstantiateTemplate("level.json"));
}

} // namespace
} // namespace Tallowmere::Testing
