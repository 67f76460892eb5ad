// Templates and instantiate: copies are independent, inner references point at their own copies, outer
// references and assets are shared, overrides apply, nested templates and active flags behave.

#include "tests/engine/content/ContentFixture.h"

#include "engine/core/QuaternionMath.h"

namespace Tallowmere::Testing {
namespace {

// Instantiates templates from JSON files and live objects and checks the resulting trees: where
// references point, which override won, and which pose and active flags apply. Several tests make
// two copies of one file, since a value or pointer shared by mistake shows only when copies are
// compared. Handler order is read from the Probe journal, which is cleared between phases of a
// test. Refusals are checked by exception or reported issue, together with the world's object
// count.
class TemplateTest : public ContentFixture {};

TEST_F(TemplateTest, TwoInstancesAreIndependentAndInnerReferencesPointAtTheirOwnCopies) {
    Add("skills/fire.json", R"({"asset": {"$type": "Skill", "cooldown": 2}})");
    // One id can fill fields of different types. "arm" names a GameObject, so object takes the
    // GameObject, anchor its Transform and the second entry of others its Health, while "hp" names
    // a Health component directly.
    Add("enemy.json", R"({"template": {
        "$id": "root", "name": "Enemy",
        "components": [
            {"$type": "Health", "$id": "hp", "max": 7},
            {"$type": "Linker", "object": {"$ref": "arm"}, "health": {"$ref": "hp"}, "anchor": {"$ref": "arm"},
             "others": [{"$ref": "hp"}, {"$ref": "arm"}], "skill": "skills/fire.json"}
        ],
        "children": [{"$id": "arm", "name": "Arm", "components": [{"$type": "Health", "max": 3}]}]
    }})");
    // Lies outside the enemy tree and is used at the end, as a reference that a copy must keep.
    GameObject* outside = Create("Outside");
    Health* outsideHealth = outside->AddComponent<Health>();

    GameObject* a = InstantiateTemplate("enemy.json");
    GameObject* b = InstantiateTemplate("enemy.json");
    ASSERT_NE(a, b);
    for (GameObject* copy : {a, b}) {
        auto* linker = copy->GetComponent<Linker>();
        GameObject* arm = copy->transform()->Find("Arm")->gameObject();
        ASSERT_TRUE(linker);
        EXPECT_EQ(linker->object.Get(), arm);
        EXPECT_EQ(linker->health.Get(), copy->GetComponent<Health>());
        EXPECT_EQ(linker->anchor.Get(), arm->transform());
        ASSERT_EQ(linker->others.size(), 2u);
        EXPECT_EQ(linker->others[0].Get(), copy->GetComponent<Health>());
        EXPECT_EQ(linker->others[1].Get(), arm->GetComponent<Health>());
        // The same pointer as a separate LoadAsset of that path, for both copies.
        EXPECT_EQ(linker->skill.Get(), LoadAsset<Skill>("skills/fire.json")) << "assets are shared";
        EXPECT_EQ(copy->GetComponent<Health>()->max, 7);
    }
    // Changing one copy leaves the other alone.
    a->GetComponent<Health>()->max = 100;
    EXPECT_EQ(b->GetComponent<Health>()->max, 7);
    // The file gives no key, and two instances of one template still end up with different ones.
    EXPECT_NE(a->GetComponent<Linker>()->key, b->GetComponent<Linker>()->key);

    // A copy of a live object redirects references inside its tree and keeps those outside.
    auto* linker = a->GetComponent<Linker>();
    // The list held two entries from the template, so this one is at index 2 when the copy is
    // checked.
    linker->others.push_back(outsideHealth);
    // Copies the live object and not the file, so max is the changed 100 and not the template's 7.
    GameObject* c = Instantiate(a);
    auto* copied = c->GetComponent<Linker>();
    EXPECT_EQ(copied->health.Get(), c->GetComponent<Health>());
    EXPECT_EQ(copied->others[2].Get(), outsideHealth);
    EXPECT_EQ(c->GetComponent<Health>()->max, 100);
}

} // namespace
} // namespace Tallowmere::Testing

namespace Tallowmere::Testing {
namespace {

TEST_F(TemplateTest, OverridesApplyByIdByPathAndOnTheInstanceItself) {
    Add("enemy.json", R"({"template": {
        "name": "Enemy", "position": [1, 2, 3],
        "components": [{"$type": "Health", "$id": "hp", "max": 7}, {"$type": "Kinds", "range": {"min": 1, "max": 2}}],
        "children": [{"name": "Body", "children": [{"$id": "arm", "name": "Arm", "components": [{"$type": "Runner"}]}]}]
    }})");
    // Overrides find their object in two ways. "target" uses an id from enemy.json; "object" with
    // "component" uses a path of names and a type name, where "" is the instance's root. "Mover"
    // finds the Runner on the arm because Runner derives from Mover. "Body/Arm" works even though
    // another override renames Arm to Claw.
    Add("level.json", R"({"template": {"name": "Level", "children": [
        {"$template": "enemy.json", "$id": "e1", "name": "Boss", "position": [10, 0, 0],
         "overrides": [
            {"target": "hp", "fields": {"max": 70, "faction": "Enemy"}},
            {"object": "Body/Arm", "component": "Mover", "fields": {"speed": 9}},
            {"object": "", "component": "Kinds", "fields": {"range": {"max": 5}}},
            {"target": "arm", "fields": {"name": "Claw", "active": false}}
         ],
         "components": [{"$type": "Probe", "label": "added"}],
         "children": [{"name": "Hat"}]},
        {"$template": "enemy.json"},
        {"name": "Watcher", "components": [{"$type": "Linker", "health": {"$ref": "e1/hp"}, "object": {"$ref": "e1/arm"}}]}
    ]}})");
    GameObject* level = InstantiateTemplate("level.json");
    ASSERT_TRUE(level);
    // The three are the overridden enemy, a plain enemy from the same file and the Watcher, in
    // file order.
    ASSERT_EQ(level->transform()->ChildCount(), 3);
    GameObject* boss = level->transform()->GetChild(0)->gameObject();
    GameObject* plain = level->transform()->GetChild(1)->gameObject();
    EXPECT_EQ(boss->Name(), "Boss");
    EXPECT_EQ(boss->transform()->LocalPosition(), Vector3(10, 0, 0));
    EXPECT_EQ(plain->Name(), "Enemy");
    // Without a position of its own, an instance keeps the one in enemy.json, where the boss's is
    // replaced by (10, 0, 0).
    EXPECT_EQ(plain->transform()->LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(boss->GetComponent<Health>()->max, 70);
    EXPECT_EQ(boss->GetComponent<Health>()->faction, Faction::Enemy);
    EXPECT_EQ(plain->GetComponent<Health>()->max, 7) << "overrides belong to their instance";
    // The template gives {1, 2} and the override only max 5, so min stays 1.
    EXPECT_EQ(boss->GetComponent<Kinds>()->range, (Range{1, 5})) << "a record override merges";
    // Looked up under the new name: the override changed "Arm" to "Claw" in this instance, while
    // the plain one below is still found as "Body/Arm".
    Transform* claw = boss->transform()->Find("Body/Claw");
    ASSERT_TRUE(claw);
    EXPECT_FALSE(claw->gameObject()->IsActiveSelf());
    EXPECT_EQ(claw->gameObject()->GetComponent<Runner>()->speed, 9.0f);
    // enemy.json gives no speed, so this is the default, untouched by the 9 set on the boss's arm.
    EXPECT_EQ(plain->transform()->Find("Body/Arm")->gameObject()->GetComponent<Runner>()->speed, 1.0f);
    // Components and children written on an instance are added to those of the template: Health,
    // Kinds and Body are still there beside Probe and Hat.
    EXPECT_TRUE(boss->GetComponent<Probe>());
    EXPECT_TRUE(boss->transform()->Find("Hat"));
    // The outer file reaches inside the instance through "instanceId/innerId".
    auto* watcher = level->transform()->GetChild(2)->gameObject()->GetComponent<Linker>();
    EXPECT_EQ(watcher->health.Get(), boss->GetComponent<Health>());
    // The reference "e1/arm" goes by id, so renaming the object to Claw does not break it.
    EXPECT_EQ(watcher->object.Get(), claw->gameObject());
}

TEST_F(TemplateTest, NestedTemplatesCopyAsOneTree) {
    Add("arm.json",
        R"({"template": {"name": "Arm", "components": [{"$type": "Health", "$id": "hp", "max": 2}]}})");
    // Body refers to the Health in its left arm as "left/hp", the id of the placed arm followed by
    // the id inside arm.json. The right arm has no id, and its override still reaches "hp",
    // because targets are looked up inside the instance that carries the override.
    Add("body.json",
        R"({"template": {"name": "Body", "components": [{"$type": "Linker", "health": {"$ref": "left/hp"}}],
        "children": [{"$template": "arm.json", "$id": "left", "name": "Left"},
                     {"$template": "arm.json", "name": "Right", "overrides": [{"target": "hp", "fields": {"max": 3}}]}]}})");
    GameObject* a = InstantiateTemplate("body.json");
    GameObject* b = InstantiateTemplate("body.json");
    for (GameObject* body : {a, b}) {
        GameObject* left = body->transform()->Find("Left")->gameObject();
        // Both arms come from the same file and both contain an "hp", so the prefix "left" decides
        // which one is meant, in each copy anew.
        EXPECT_EQ(body->GetComponent<Linker>()->health.Get(), left->GetComponent<Health>());
        EXPECT_EQ(body->transform()->Find("Right")->gameObject()->GetComponent<Health>()->max, 3);
    }
    EXPECT_NE(a->GetComponent<Linker>()->health.Get(), b->GetComponent<Linker>()->health.Get());
}

TEST_F(TemplateTest, ActiveFlagsAndHandlersFollowTheTemplate) {
    // Two probes on the root show the order of components on one object, A and A1 the order of
    // depth. B is an inactive object and C an active one with a disabled component, which behave
    // differently.
    Add("t.json",
        R"({"template": {"name": "Root", "components": [{"$type": "Probe", "label": "root"}, {"$type": "Probe", "label": "root2"}],
        "children": [{"name": "A", "components": [{"$type": "Probe", "label": "a"}],
                      "children": [{"name": "A1", "components": [{"$type": "Probe", "label": "a1"}]}]},
                     {"name": "B", "active": false, "components": [{"$type": "Probe", "label": "b"}]},
                     {"name": "C", "components": [{"$type": "Probe", "label": "c", "enabled": false}]}]}})");
    Add("off.json",
        R"({"template": {"name": "Off", "active": false, "components": [{"$type": "Probe", "label": "off"}]}})");
    GameObject* parent = Create("Parent");
    parent->transform()->SetPosition(Vector3(100, 0, 0));

    // At gives a world position even when a parent is set: with the parent at x = 100 and the copy
    // at x = 5, the local x is 5 - 100 = -95.
    GameObject* copy =
        InstantiateTemplate("t.json", InstantiateOptions().Parent(parent->transform()).At(Vector3(5, 0, 0)));
    // OnEnable directly follows the Awake of the same component, before the next component wakes.
    // The disabled c gets Awake without OnEnable, and b gets neither.
    EXPECT_EQ(Probe::Journal(),
              (std::vector<std::string>{"Awake root", "OnEnable root", "Awake root2", "OnEnable root2",
                                        "Awake a", "OnEnable a", "Awake a1", "OnEnable a1", "Awake c"}))
        << "parent first, children in order, components in order; B is inactive; c is disabled";
    auto* probe = copy->GetComponent<Probe>();
    EXPECT_EQ(probe->seenPosition, Vector3(5, 0, 0)) << "the pose is applied before Awake";
    EXPECT_TRUE(probe->seenParent) << "the parent is applied before Awake";
    EXPECT_EQ(copy->transform()->LocalPosition(), Vector3(-95, 0, 0));
    EXPECT_FALSE(copy->transform()->Find("B")->gameObject()->IsActiveSelf());

    Probe::Journal().clear();
    // Inactive holds the copy back although the template's root is active, so no handler runs
    // until SetActive.
    GameObject* held = InstantiateTemplate("t.json", InstantiateOptions().Inactive());
    EXPECT_TRUE(Probe::Journal().empty());
    EXPECT_FALSE(held->IsActiveSelf());
    held->SetActive(true);
    // The same nine lines as before: Awake and OnEnable for root, root2, a and a1, plus Awake for
    // c.
    EXPECT_EQ(Probe::Journal().size(), 9u);

    Probe::Journal().clear();
    GameObject* off = InstantiateTemplate("off.json");
    EXPECT_FALSE(off->IsActiveSelf()) << "the template's own flag is kept";
    EXPECT_TRUE(Probe::Journal().empty());
    // The earlier copies of t.json are still alive and log their own lines in this frame, so the
    // journal need not be empty. Each line is searched for "off" instead.
    Step();
    for (const std::string& line : Probe::Journal())
        EXPECT_EQ(line.find("off"), std::string::npos)
            << "neither the inactive copy nor the original runs: " << line;
}

TEST_F(TemplateTest, PoseWithoutParentIsTheTemplatesWorldPose) {
    GameObject* holder = Create("Holder");
    holder->transform()->SetPosition(Vector3(10, 0, 0));
    GameObject* child = Create("Child", holder->transform());
    child->transform()->SetLocalPosition(Vector3(1, 0, 0));
    // With no parent given, the copy stands where its source stands in the world: 10 from the
    // holder plus 1 of its own is 11.
    GameObject* free = Instantiate(child);
    EXPECT_EQ(free->transform()->Parent(), nullptr);
    EXPECT_EQ(free->transform()->Position(), Vector3(11, 0, 0));
    // With a parent given, the source's local pose is used, so x stays 1 relative to the holder.
    GameObject* under = Instantiate(child, holder->transform());
    EXPECT_EQ(under->transform()->LocalPosition(), Vector3(1, 0, 0));
    // An explicit pose replaces the source's. The rotation is compared by angle with a small
    // tolerance, because it goes through floating-point maths.
    GameObject* placed = Instantiate(child, Vector3(0, 5, 0), Quat::Euler(0, 90, 0));
    EXPECT_EQ(placed->transform()->Position(), Vector3(0, 5, 0));
    EXPECT_LT(Quat::Angle(placed->transform()->Rotation(), Quat::Euler(0, 90, 0)), 0.01f);
}

TEST_F(TemplateTest, TemplateReferencesSpawnFilesAndSceneObjects) {
    Add("coin.json", R"({"template": {"name": "Coin", "components": [{"$type": "Health", "max": 1}]}})");
    // The two template references differ in kind: spawn points at an object in the same tree,
    // typedSpawn at a file.
    Add("spawner.json", R"({"template": {"name": "Spawner",
        "components": [{"$type": "Linker", "spawn": {"$ref": "row"}, "typedSpawn": "coin.json"}],
        "children": [{"$id": "row", "name": "Row", "active": false}]}})");
    GameObject* spawner = InstantiateTemplate("spawner.json");
    auto* linker = spawner->GetComponent<Linker>();
    // A typed reference returns the component it names and not the GameObject, here the Health on
    // the new coin.
    Health* coin = Instantiate(linker->typedSpawn, spawner->transform());
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->gameObject()->Name(), "Coin");
    EXPECT_EQ(coin->transform()->Parent(), spawner->transform());
    // The scene-object template points at the copy's own row.
    GameObject* row = spawner->transform()->Find("Row")->gameObject();
    EXPECT_EQ(linker->spawn.SceneObject(), row);
    // A child object can serve as a template too, and its copy keeps the row's inactive flag.
    GameObject* rowCopy = Instantiate(linker->spawn);
    EXPECT_EQ(rowCopy->Name(), "Row");
    EXPECT_FALSE(rowCopy->IsActiveSelf());
    // coin.json has a Health but no Probe. Building the reference is accepted, and the mismatch is
    // reported when it is instantiated.
    TemplateRef<Probe> wrong("coin.json");
    size_t before = world->ObjectCount();
    EXPECT_THROW(Instantiate(wrong), std::invalid_argument);
    EXPECT_EQ(world->ObjectCount(), before) << "refused before anything is copied";
}

TEST_F(TemplateTest, CyclesAreRefused) {
    Add("a.json", R"({"template": {"name": "A", "children": [{"$template": "b.json"}]}})");
    Add("b.json", R"({"template": {"name": "B", "children": [{"$template": "a.json"}]}})");
    // Loading starts at a.json, which leads to b.json, and the entry in b.json leads back to
    // a.json. The issue is therefore placed in b.json, at the entry that closes the circle.
    auto issues = Problems([&] { InstantiateTemplate("a.json"); });
    EXPECT_TRUE(Mentions(issues,
                         "b.json:/template/children/0/$template: the template 'a.json' cannot be used: the "
                         "templates form a cycle: a.json -> b.json -> a.json"))
        << Join(issues);
    EXPECT_EQ(world->ObjectCount(), 1u) << "only the template holder is left";
}

} // namespace
} // namespace Tallowmere::Testing
