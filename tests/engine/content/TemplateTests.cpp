// Templates and instantiate: copies are independent, inner references point at their own copies, outer
// references and assets are shared, overrides apply, nested templates and active flags behave.

#include "tests/engine/content/ContentFixture.h"

namespace Tallowmere::Testing {
namespace {

class TemplateTest : public ContentFixture {};

TEST_F(TemplateTest, TwoInstancesAreIndependentAndInnerReferencesPointAtTheirOwnCopies) {
    Add("skills/fire.json", R"({"asset": {"$type": "Skill", "cooldown": 2}})");
    Add("enemy.json", R"({"template": {
        "$id": "root", "name": "Enemy",
        "components": [
            {"$type": "Health", "$id": "hp", "max": 7},
            {"$type": "Linker", "object": {"$ref": "arm"}, "health": {"$ref": "hp"}, "anchor": {"$ref": "arm"},
             "others": [{"$ref": "hp"}, {"$ref": "arm"}], "skill": "skills/fire.json"}
        ],
        "children": [{"$id": "arm", "name": "Arm", "components": [{"$type": "Health", "max": 3}]}]
    }})");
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
        EXPECT_EQ(linker->skill.Get(), LoadAsset<Skill>("skills/fire.json")) << "assets are shared";
        EXPECT_EQ(copy->GetComponent<Health>()->max, 7);
    }
    // Changing one copy leaves the other alone.
    a->GetComponent<Health>()->max = 100;
    EXPECT_EQ(b->GetComponent<Health>()->max, 7);
    EXPECT_NE(a->GetComponent<Linker>()->key, b->GetComponent<Linker>()->key);

    // A copy of a live object redirects references inside its tree and keeps those outside.
    auto* linker = a->GetComponent<Linker>();
    linker->others.push_back(outsideHealth);
    GameObject* c = Instantiate(a);
    auto* copied = c->GetComponent<Linker>();
    EXPECT_EQ(copied->health.Get(), c->GetComponent<Health>());
    EXPECT_EQ(copied->others[2].Get(), outsideHealth);
    EXPECT_EQ(c->GetComponent<Health>()->max, 100);
}

} // namespace
} // namespace Tallowmere::Testing
