// Loading scenes into the current world: file order, activation after everything is read, all or nothing.

#include "tests/engine/content/ContentFixture.h"

namespace Tallowmere::Testing {
namespace {

// Loads scenes from small JSON files and checks the created roots, the references between them and
// the order in which their handlers run. Add supplies a file under a name, LoadScene returns the
// roots in file order, and Problems turns a failed load into a list of issues. The journal shared
// by Probe components is the record of what ran, so a test that wants to see one phase alone
// clears it first.
class SceneTest : public ContentFixture {};

TEST_F(SceneTest, ObjectsAreCreatedInFileOrderAndWakeOnlyOnceEverythingIsRead) {
    Add("guard.json",
        R"({"template": {"name": "Guard", "components": [{"$type": "Probe", "label": "guard"}, {"$type": "Health", "$id": "hp"}]}})");
    // The Linker in the first object refers to "g/hp" and "third", which both come later in the
    // file, so references can be resolved only after the later objects exist. "g/hp" goes through
    // the id of the placed instance to an id inside guard.json.
    Add("main.json", R"({"scene": [
        {"name": "First", "components": [{"$type": "Probe", "label": "first"},
                                         {"$type": "Linker", "health": {"$ref": "g/hp"}, "object": {"$ref": "third"}}],
         "children": [{"name": "Child", "components": [{"$type": "Probe", "label": "child"}]}]},
        {"$template": "guard.json", "$id": "g", "position": [0, 0, 4]},
        {"$id": "third", "name": "Third", "active": false, "components": [{"$type": "Probe", "label": "third"}]}
    ]})");
    std::vector<GameObject*> roots = LoadScene("main.json");
    ASSERT_EQ(roots.size(), 3u);
    // A root's children wake before the next root: "child" comes ahead of "guard". "third" has no
    // lines because it is inactive, yet it is still returned as roots[2].
    EXPECT_EQ(Probe::Journal(),
              (std::vector<std::string>{"Awake first", "OnEnable first", "Awake child", "OnEnable child",
                                        "Awake guard", "OnEnable guard"}));
    auto* linker = roots[0]->GetComponent<Linker>();
    EXPECT_EQ(linker->health.Get(), roots[1]->GetComponent<Health>());
    EXPECT_EQ(linker->object.Get(), roots[2]);
    EXPECT_EQ(roots[1]->transform()->Position(), Vector3(0, 0, 4));
    EXPECT_EQ(roots[0]->transform()->Parent(), nullptr);
    // The scene's roots follow the roots that were there, in file order.
    const auto& worldRoots = world->Roots();
    auto at = [&](GameObject* g) {
        return std::find(worldRoots.begin(), worldRoots.end(), g) - worldRoots.begin();
    };
    EXPECT_LT(at(roots[0]), at(roots[1]));
    EXPECT_LT(at(roots[1]), at(roots[2]));
    // Components were created in file order, so first-frame handlers run in that order.
    Probe::Journal().clear();
    // Start belongs to the first frame and not to loading, which is why the journal above holds no
    // Start lines.
    Step();
    EXPECT_EQ(Probe::Journal(), (std::vector<std::string>{"Start first", "Start child", "Start guard"}));
}

TEST_F(SceneTest, AFailedLoadLeavesNothingAndKeepsThePreviousScene) {
    Add("good.json", R"({"scene": [{"name": "Old", "components": [{"$type": "Probe", "label": "old"}]}]})");
    // The second object has two faults, a string for a number and an unknown type. The first
    // object is valid and must still not survive the load.
    Add("bad.json", R"({"scene": [
        {"name": "New", "components": [{"$type": "Probe", "label": "new"}]},
        {"name": "Broken", "components": [{"$type": "Health", "max": "ten"}, {"$type": "Nope"}]}
    ]})");
    LoadScene("good.json");
    size_t before = world->ObjectCount();
    auto issues = Problems([&] { LoadScene("bad.json"); });
    // Reading goes on after a fault, so one load reports both.
    ASSERT_EQ(issues.size(), 2u) << Join(issues);
    // The issues are not in file order: the unknown type of component 1 comes before the bad field
    // of component 0.
    EXPECT_EQ(issues[0].ToString(), "bad.json:/scene/1/components/1/$type: unknown type 'Nope'");
    EXPECT_EQ(issues[1].pointer, "/scene/1/components/0/max");
    EXPECT_EQ(world->ObjectCount(), before);
    EXPECT_TRUE(GameObject::Find("Old"));
    // The journal was not cleared after the good load, so its two lines are expected and a line
    // from "new" would show up as an extra one.
    EXPECT_EQ(Probe::Journal(), (std::vector<std::string>{"Awake old", "OnEnable old"}))
        << "nothing of the bad scene ran";
}

TEST_F(SceneTest, SingleReplacesThePreviousSceneAdditiveAddsToIt) {
    Add("one.json", R"({"scene": [{"name": "One"}]})");
    Add("two.json", R"({"scene": [{"name": "Two"}]})");
    GameObject* kept = Create("Kept");
    // Has to come before the first LoadScene, because a load without a mode replaces what is
    // there.
    kept->DontDestroyOnLoad();
    LoadScene("one.json");
    LoadScene("two.json", LoadSceneMode::Additive);
    EXPECT_TRUE(GameObject::Find("One"));
    EXPECT_TRUE(GameObject::Find("Two"));
    LoadScene("one.json");
    // The lookups come after one frame, so the test asks for the old scene to be gone by then and
    // not at the moment LoadScene returns.
    Step();
    EXPECT_TRUE(GameObject::Find("One"));
    EXPECT_FALSE(GameObject::Find("Two"));
    EXPECT_TRUE(GameObject::Find("Kept"));
}

TEST_F(SceneTest, WrongFilesAndPathsAreRefused) {
    // A valid file of the wrong kind: it holds a template where LoadScene wants a scene.
    Add("t.json", R"({"template": {"name": "T"}})");
    auto issues = Problems([&] { LoadScene("t.json"); });
    EXPECT_TRUE(Mentions(issues, "expected a scene file")) << Join(issues);
    issues = Problems([&] { LoadScene("nothing.json"); });
    EXPECT_TRUE(Mentions(issues, "nothing.json:/: there is no such file")) << Join(issues);
    // A path that leaves the root is thrown as an invalid argument and not reported as a content
    // issue like the missing file.
    EXPECT_THROW(LoadScene("../escape.json"), std::invalid_argument);
}

} // namespace
} // namespace Tallowmere::Testing

namespace Tallowmere::Testing {
namespace {

TEST_F(SceneTest, CopiesOfAPlacedTemplateKeepOuterReferencesAndRedirectInnerOnes) {
    Add("turret.json", R"({"template": {"name": "Turret", "components": [
        {"$type": "Health", "$id": "hp"}, {"$type": "Linker", "$id": "aim", "health": {"$ref": "hp"}}]}})");
    // The override gives the turret's Linker two targets outside the turret, boss and bossHp, and
    // one inside it, "t/hp", written as a path from the outer file.
    Add("arena.json", R"({"scene": [
        {"$id": "boss", "name": "Boss", "components": [{"$type": "Health", "$id": "bossHp"}]},
        {"$template": "turret.json", "$id": "t", "overrides": [
            {"target": "aim", "fields": {"object": {"$ref": "boss"}, "others": [{"$ref": "bossHp"}, {"$ref": "t/hp"}]}}]}]})");
    std::vector<GameObject*> roots = LoadScene("arena.json");
    GameObject* boss = roots[0];
    GameObject* turret = roots[1];
    GameObject* copies[] = {Instantiate(turret), Instantiate(turret)};
    for (GameObject* copy : copies) {
        auto* aim = copy->GetComponent<Linker>();
        EXPECT_EQ(aim->object.Get(), boss) << "outside the copied tree: kept";
        EXPECT_EQ(aim->others[0].Get(), boss->GetComponent<Health>());
        EXPECT_EQ(aim->health.Get(), copy->GetComponent<Health>()) << "inside: the copy's own";
        // Set by the outer file's override, but its target lies in the copied tree, so it is
        // redirected like the template's own reference.
        EXPECT_EQ(aim->others[1].Get(), copy->GetComponent<Health>());
    }
    EXPECT_NE(copies[0]->GetComponent<Health>(), copies[1]->GetComponent<Health>());
}

} // namespace
} // namespace Tallowmere::Testing
