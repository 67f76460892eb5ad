// Physics authored as content: scenes and templates of bodies, colliders, joints, physic materials and the
// project's physics settings load, instantiate and simulate like the same objects built in code.

#include "PhysicsFixture.h"

#include "engine/content/Content.h"
#include "engine/content/MemoryContentFiles.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

using namespace Tallowmere::Engine;

namespace Tallowmere::Testing {
namespace {

// Content lives in memory as JSON text. A test adds the files it needs, calls Open to publish a
// library over them, then loads scenes or templates by path and checks the resulting components.
class PhysicsContentTest : public PhysicsFixture {
protected:
    PhysicsContentTest() {
        // The "$type" names in the JSON are looked up among registered types, so this comes before
        // any loading. It runs again for each test, which repeated registration allows.
        RegisterPhysicsTypes(TypeRegistry::Global());
        files = std::make_shared<MemoryContentFiles>();
        files->Add("physics/rubber.json",
                   R"({"asset": {"$type": "PhysicMaterial", "friction": 0.9, "bounciness": 0.2,
                                 "bounceCombine": "Maximum"}})");
        // The crate names its material by path, so every copy refers to the same asset file.
        files->Add("props/crate.json",
                   R"({"template": {"name": "Crate", "position": [0, 3, 0], "components": [
            {"$type": "BoxCollider", "size": [1, 1, 1], "sharedMaterial": "physics/rubber.json"},
            {"$type": "Rigidbody", "mass": 2, "angularDrag": 0.5, "interpolation": "Interpolate",
             "constraints": ["FreezeRotationX", "FreezeRotationZ"]}]}})");
        // A height of 1 centred on y = -0.5 puts the top of the ground at y = 0.
        files->Add("levels/yard.json", R"({"scene": [
            {"name": "Ground", "position": [0, -0.5, 0],
             "components": [{"$type": "BoxCollider", "size": [40, 1, 40]}]}]})");
    }
    // The main library is global and would otherwise outlive the test with its files.
    ~PhysicsContentTest() override { ContentLibrary::SetMain(nullptr); }

    // Makes a new library on each call over the same file store. Tests add their files first.
    void Open() { ContentLibrary::SetMain(std::make_shared<ContentLibrary>(files)); }

    // Returns the error text from instantiating the given JSON. Each call replaces the file and
    // opens a new library, so a case is judged on its own text and not on an earlier load of the
    // same path.
    std::string ProblemsOf(const std::string& path, const std::string& json) {
        files->Add(path, json);
        Open();
        try {
            InstantiateTemplate(path);
        } catch (const ContentError& e) {
            return e.what();
        }
        // Matches none of the expected fragments, so a case that wrongly loads fails with a
        // readable message.
        return "(no problem)";
    }

    // Kept with its concrete type so that tests can still add files; each library shares ownership
    // of it.
    std::shared_ptr<MemoryContentFiles> files;
};

TEST_F(PhysicsContentTest, AnAuthoredCrateFallsOnAnAuthoredGroundAndRests) {
    Open();
    LoadScene("levels/yard.json");
    GameObject* a = InstantiateTemplate("props/crate.json");
    // The option overrides the authored position. Three units apart, the two unit crates fall
    // without touching each other.
    GameObject* b = InstantiateTemplate("props/crate.json", InstantiateOptions().At({3, 5, 0}));
    auto* body = a->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->Mass(), 2.0f);
    EXPECT_FLOAT_EQ(body->AngularDrag(), 0.5f);
    EXPECT_EQ(body->Interpolation(), RigidbodyInterpolation::Interpolate);
    EXPECT_EQ(body->Constraints(),
              RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
    PhysicMaterial* material = a->GetComponent<BoxCollider>()->SharedMaterial();
    ASSERT_NE(material, nullptr);
    // Compares addresses, not values: two equal copies of the material would fail here.
    EXPECT_EQ(material, b->GetComponent<BoxCollider>()->SharedMaterial()) << "one asset, shared";
    EXPECT_FLOAT_EQ(material->friction, 0.9f);
    EXPECT_EQ(material->bounceCombine, PhysicMaterialCombine::Maximum);

    // 200 steps make 4 seconds. The higher crate needs just under one second to fall 4.5 units,
    // which leaves time for the bounces to die out.
    Steps(200);
    EXPECT_NEAR(a->transform()->Position().y, 0.5f, 0.05f);
    EXPECT_NEAR(b->transform()->Position().y, 0.5f, 0.05f);
    EXPECT_NEAR(b->transform()->Position().x, 3.0f, 0.05f);
    EXPECT_LT(glm::length(body->Velocity()), 0.05f);
}

TEST_F(PhysicsContentTest, AJointIsTiedToTheAuthoredBodyOfItsOwnCopy) {
    // The joint on Lower names its partner by "$id" rather than by path, so the reference must be
    // resolved anew within each instance.
    files->Add("props/arm.json", R"({"template": {"name": "Arm", "components": [
        {"$type": "Rigidbody", "isKinematic": true}, {"$type": "SphereCollider", "radius": 0.25}],
      "children": [{"$id": "upper", "name": "Upper", "position": [0, -1, 0], "components": [
          {"$type": "Rigidbody"}, {"$type": "CapsuleCollider", "radius": 0.2, "height": 1, "direction": 2}]},
        {"name": "Lower", "position": [0, -2, 0], "components": [
          {"$type": "Rigidbody"}, {"$type": "SphereCollider"},
          {"$type": "HingeJoint", "connectedBody": {"$ref": "upper"}, "axis": [0, 0, 1], "useLimits": true,
           "limits": {"min": -30, "max": 60}, "enableCollision": true}]}]}})");
    Open();
    GameObject* arm = InstantiateTemplate("props/arm.json");
    // The second copy is there to be told apart: a joint tied to the wrong instance would still
    // have a valid body.
    GameObject* other = InstantiateTemplate("props/arm.json");
    auto* joint = arm->transform()->Find("Lower")->gameObject()->GetComponent<HingeJoint>();
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->ConnectedBody(),
              arm->transform()->Find("Upper")->gameObject()->GetComponent<Rigidbody>());
    EXPECT_NE(joint->ConnectedBody(),
              other->transform()->Find("Upper")->gameObject()->GetComponent<Rigidbody>());
    EXPECT_TRUE(joint->UseLimits());
    EXPECT_FLOAT_EQ(joint->Limits().min, -30.0f);
    EXPECT_FLOAT_EQ(joint->Limits().max, 60.0f);
    EXPECT_TRUE(joint->EnableCollision());
    EXPECT_EQ(arm->transform()->Find("Upper")->gameObject()->GetComponent<CapsuleCollider>()->Direction(), 2);
    Steps(5);
    // The joint is only asked whether it acts after a few steps have been simulated.
    EXPECT_TRUE(joint->IsActing());
}

TEST_F(PhysicsContentTest, ProjectPhysicsSettingsSetGravityTheLayerMatrixAndTheLayerNames) {
    // Gives names to layers 8 and 9, which the scene below uses.
    files->Add("project.json", R"({"project": {"layers": {"8": "Enemy", "9": "Hammer"}}})");
    // A layer may be given by name or by number, mixed within one pair: "Enemy" is 8 and "Default"
    // is 0.
    files->Add("main.json", R"({"scene": [{"name": "Settings", "components": [
        {"$type": "PhysicsSettings", "gravity": [0, -20, 0], "gravity2D": [0, -5], "queriesHitTriggers": true,
         "ignoredLayerCollisions": [{"layer1": "Enemy", "layer2": "Enemy"}, {"layer1": 9, "layer2": "Default"}]}]}]})");
    Physics::IgnoreLayerCollision(3, 4); // the authored matrix is the whole matrix
    Open();
    LoadScene("main.json");
    EXPECT_EQ(Physics::gravity, Vector3(0, -20, 0));
    EXPECT_EQ(Physics2D::gravity, Vector2(0, -5));
    EXPECT_TRUE(Physics::queriesHitTriggers);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 8));
    // Authored as 9 with "Default" and asked the other way round, since the matrix has no order
    // within a pair.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 9));
    // Both layers appear in the list, but never together, so this pair still collides.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
    EXPECT_EQ(Layers::NameToLayer("Enemy"), 8);
    EXPECT_EQ(Layers::LayerToName(9), "Hammer");
    // PhysicsFixture resets only the 3D settings, so the 2D gravity loaded here has to be put back
    // by the test itself.
    Physics2D::ResetSettings();
}

TEST_F(PhysicsContentTest, An2DBallFallsOnAn2DGround) {
    // The ramp stands at x = 8, out of the ball's way; it is there for its list of points.
    files->Add("two.json", R"({"scene": [
        {"name": "Floor", "position": [0, -0.5, 0], "components": [{"$type": "BoxCollider2D", "size": [20, 1]}]},
        {"name": "Ball", "position": [0, 4, 0], "components": [
            {"$type": "Rigidbody2D", "mass": 3, "freezeRotation": true, "collisionDetectionMode": "Continuous"},
            {"$type": "CircleCollider2D", "radius": 0.5, "sharedMaterial": "physics/slick.json"}]},
        {"name": "Ramp", "position": [8, 0, 0], "components": [
            {"$type": "PolygonCollider2D", "points": [[0, 0], [2, 0], [2, 1]], "isTrigger": true}]}]})");
    // The scene above already names this file. The order of adding does not matter as long as both
    // are in place before loading.
    files->Add("physics/slick.json", R"({"asset": {"$type": "PhysicsMaterial2D", "friction": 0.05}})");
    Open();
    LoadScene("two.json");
    GameObject* ball = GameObject::Find("Ball");
    ASSERT_NE(ball, nullptr);
    auto* body = ball->GetComponent<Rigidbody2D>();
    EXPECT_FLOAT_EQ(body->Mass(), 3.0f);
    EXPECT_EQ(body->CollisionDetectionMode(), CollisionDetection2D::Continuous);
    EXPECT_FLOAT_EQ(ball->GetComponent<CircleCollider2D>()->SharedMaterial()->friction, 0.05f);
    EXPECT_EQ(GameObject::Find("Ramp")->GetComponent<PolygonCollider2D>()->Points().size(), 3u);
    // Three seconds; the fall of 3.5 units takes about 0.85 of them, and the ball then rests one
    // radius above the floor.
    Steps(150);
    EXPECT_NEAR(ball->transform()->Position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsContentTest, BadPhysicsFieldsAreProblemsOfTheContent) {
    struct Case {
        // One component as JSON text, paired with a fragment that the error message must contain.
        const char* component;
        const char* expected;
    };
    // Covers unknown names, wrong value types, a misspelled field, a short list, missing assets or
    // fields and an abstract type. The crate file does exist, but it holds a template where a
    // material is needed.
    const Case cases[] = {
        {R"({"$type": "Rigidbody", "constraints": "FreezeSideways"})", "expected a constraint"},
        {R"({"$type": "Rigidbody", "constraints": ["FreezeRotation", 4]})", "expected a constraint name"},
        {R"({"$type": "Rigidbody", "isKinematic": "yes"})", "expected true or false"},
        {R"({"$type": "Rigidbody", "interpolation": "Smooth"})", "one of None, Interpolate or Extrapolate"},
        {R"({"$type": "Rigidbody", "masss": 2})", "did you mean 'mass'"},
        {R"({"$type": "BoxCollider", "size": [1, 2]})", "expected a list of 3 numbers"},
        {R"({"$type": "BoxCollider", "sharedMaterial": "physics/none.json"})", "cannot be loaded"},
        {R"({"$type": "SphereCollider", "sharedMaterial": "props/crate.json"})", "cannot be loaded"},
        {R"({"$type": "PhysicsSettings", "ignoredLayerCollisions": [{"layer1": "Nowhere", "layer2": 0}]})",
         "Nowhere"},
        {R"({"$type": "PhysicsSettings", "ignoredLayerCollisions": [{"layer1": 3}]})",
         "missing the required field"},
        {R"({"$type": "Collider"})", "abstract"},
    };
    for (const Case& c : cases) {
        // The component is spliced in as the only one of its template, so its place in the file is
        // always /template/components/0.
        std::string problems = ProblemsOf(
            "bad.json", std::string(R"({"template": {"name": "Bad", "components": [)") + c.component + "]}}");
        EXPECT_NE(problems.find(c.expected), std::string::npos) << c.component << "\n" << problems;
        // A message must also say where the mistake is, not just what it is.
        EXPECT_NE(problems.find("bad.json:/template/components/0"), std::string::npos) << problems;
    }
}

TEST_F(PhysicsContentTest, TheRegistrationIsCompleteAndCanBeRepeated) {
    // A registry of its own, so that types already in the global one cannot hide a missing
    // registration.
    TypeRegistry types;
    RegisterPhysicsTypes(types);
    // The second call must neither fail nor leave the registry incomplete.
    RegisterPhysicsTypes(types);
    EXPECT_TRUE(types.CheckComplete().empty());
    for (const char* name :
         {"Rigidbody", "BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider", "HingeJoint",
          "CharacterJoint", "Rigidbody2D", "BoxCollider2D", "CircleCollider2D", "PolygonCollider2D",
          "PhysicMaterial", "PhysicsMaterial2D", "PhysicsSettings"})
        EXPECT_NE(types.Find(name), nullptr) << name;
}

} // namespace
} // namespace Tallowmere::Testing
