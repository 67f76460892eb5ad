// Joints: a ragdoll of four bodies, hinge limits, the joint to the world.

#include "tests/engine/physics/PhysicsFixture.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/HingeJoint.h"

namespace Tallowmere::Testing {
namespace {

using namespace Engine;

class RagdollTest : public PhysicsFixture {
protected:
    struct Ragdoll {
        Rigidbody* pelvis;
        Rigidbody* chest;
        Rigidbody* leftLeg;
        Rigidbody* rightLeg;
    };

    // Pelvis at `position`; the chest above it on a cone-twist joint, two legs below on hinges. Each limb
    // is a child of the pelvis object with a body of its own, tied to its parent body.
    Ragdoll Build(Vector3 position) {
        GameObject* pelvis = Create("Pelvis");
        pelvis->transform()->SetPosition(position);
        pelvis->AddComponent<BoxCollider>()->SetSize({0.6f, 0.3f, 0.3f});
        Ragdoll r{};
        r.pelvis = pelvis->AddComponent<Rigidbody>();
        r.pelvis->SetMass(3.0f);

        GameObject* chest = Create("Chest", pelvis->transform());
        chest->transform()->SetLocalPosition({0.0f, 0.55f, 0.0f});
        chest->AddComponent<BoxCollider>()->SetSize({0.6f, 0.7f, 0.3f});
        r.chest = chest->AddComponent<Rigidbody>();
        r.chest->SetMass(4.0f);
        auto* spine = chest->AddComponent<CharacterJoint>();
        spine->SetAnchor({0.0f, -0.35f, 0.0f});
        spine->SetAxis({0.0f, 1.0f, 0.0f});
        spine->SetSwingAxis({1.0f, 0.0f, 0.0f});

        auto leg = [&](const char* name, float x) {
            GameObject* g = Create(name, pelvis->transform());
            g->transform()->SetLocalPosition({x, -0.55f, 0.0f});
            auto* capsule = g->AddComponent<CapsuleCollider>();
            capsule->SetRadius(0.12f);
            capsule->SetHeight(0.8f);
            auto* rb = g->AddComponent<Rigidbody>();
            auto* knee = g->AddComponent<HingeJoint>();
            knee->SetAnchor({0.0f, 0.4f, 0.0f});
            knee->SetAxis({1.0f, 0.0f, 0.0f});
            knee->SetUseLimits(true);
            knee->SetLimits({-80.0f, 10.0f});
            return rb;
        };
        r.leftLeg = leg("Left leg", -0.18f);
        r.rightLeg = leg("Right leg", 0.18f);
        return r;
    }
};

TEST_F(RagdollTest, RagdollOfFourBodiesFallsAndSettles) {
    Ground();
    Ragdoll r = Build({0.0f, 3.0f, 0.0f});
    Steps(1);
    for (Rigidbody* rb : {r.chest, r.leftLeg, r.rightLeg})
        EXPECT_TRUE(rb->GetComponent<Joint>()->IsActing());
    // A little push so that it does not land perfectly upright.
    r.chest->AddForce({1.5f, 0.0f, 0.5f}, ForceMode::VelocityChange);
    StepSeconds(8.0);
    for (Rigidbody* rb : {r.pelvis, r.chest, r.leftLeg, r.rightLeg}) {
        SCOPED_TRACE(rb->Name());
        EXPECT_LT(glm::length(rb->Velocity()), 0.1f);
        EXPECT_LT(glm::length(rb->AngularVelocity()), 0.2f);
        EXPECT_GT(rb->Position().y, 0.0f);
        EXPECT_LT(rb->Position().y, 1.2f);
    }
    // The limbs stayed on their joints: each limb's anchor is where its parent's is.
    Vector3 kneeTop = r.leftLeg->transform()->TransformPoint({0.0f, 0.4f, 0.0f});
    Vector3 hip = r.pelvis->transform()->TransformPoint({-0.18f, -0.15f, 0.0f});
    EXPECT_LT(glm::length(kneeTop - hip), 0.05f);
    Vector3 spineBottom = r.chest->transform()->TransformPoint({0.0f, -0.35f, 0.0f});
    Vector3 pelvisTop = r.pelvis->transform()->TransformPoint({0.0f, 0.2f, 0.0f});
    EXPECT_LT(glm::length(spineBottom - pelvisTop), 0.05f);
}

TEST_F(RagdollTest, KinematicLimbsFollowTheAnimatedBodyUntilTheRagdollTakesOver) {
    Ground();
    Ragdoll r = Build({0.0f, 1.0f, 0.0f});
    r.pelvis->SetIsKinematic(true);
    for (Rigidbody* rb : {r.chest, r.leftLeg, r.rightLeg})
        rb->SetIsKinematic(true);
    Steps(5);
    // Animated: the pelvis moves, its kinematic children go with it.
    r.pelvis->transform()->SetPosition({2.0f, 1.0f, 0.0f});
    Steps(2);
    EXPECT_NEAR(r.chest->Position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(r.leftLeg->Position().x, 1.82f, 1e-4f);
    // Ragdoll on: everything falls.
    for (Rigidbody* rb : {r.pelvis, r.chest, r.leftLeg, r.rightLeg})
        rb->SetIsKinematic(false);
    StepSeconds(5.0);
    EXPECT_LT(r.chest->Position().y, 1.0f);
    Vector3 spineBottom = r.chest->transform()->TransformPoint({0.0f, -0.35f, 0.0f});
    Vector3 pelvisTop = r.pelvis->transform()->TransformPoint({0.0f, 0.2f, 0.0f});
    EXPECT_LT(glm::length(spineBottom - pelvisTop), 0.05f);
}

TEST_F(RagdollTest, LimbsWhoseCollidersComeOnLaterStayOnTheirJoints) {
    // While alive the limbs have no colliders (their centre of mass is their origin); the ragdoll turns
    // them on, which moves each limb's centre of mass to its collider.
    Ground();
    Ragdoll r = Build({0.0f, 1.5f, 0.0f});
    for (Rigidbody* rb : {r.chest, r.leftLeg, r.rightLeg})
        rb->GetComponent<Collider>()->SetEnabled(false);
    for (Rigidbody* rb : {r.pelvis, r.chest, r.leftLeg, r.rightLeg})
        rb->SetIsKinematic(true);
    Steps(3);
    for (Rigidbody* rb : {r.chest, r.leftLeg, r.rightLeg}) {
        auto* collider = rb->GetComponent<Collider>();
        collider->SetCenter({0.0f, 0.1f, 0.0f});
        collider->SetEnabled(true);
        rb->SetIsKinematic(false);
    }
    r.pelvis->SetIsKinematic(false);
    StepSeconds(3.0);
    Vector3 kneeTop = r.leftLeg->transform()->TransformPoint({0.0f, 0.4f, 0.0f});
    Vector3 hip = r.pelvis->transform()->TransformPoint({-0.18f, -0.15f, 0.0f});
    EXPECT_LT(glm::length(kneeTop - hip), 0.05f);
    Vector3 spineBottom = r.chest->transform()->TransformPoint({0.0f, -0.35f, 0.0f});
    Vector3 pelvisTop = r.pelvis->transform()->TransformPoint({0.0f, 0.2f, 0.0f});
    EXPECT_LT(glm::length(spineBottom - pelvisTop), 0.05f);
}

TEST_F(RagdollTest, HingeStaysWithinItsLimits) {
    GameObject* door = Create("Door");
    door->transform()->SetPosition({0.0f, 5.0f, 0.0f});
    door->AddComponent<BoxCollider>()->SetSize({1.0f, 0.1f, 0.1f});
    auto* rb = door->AddComponent<Rigidbody>();
    auto* hinge = door->AddComponent<HingeJoint>(); // tied to the world
    hinge->SetAnchor({-0.5f, 0.0f, 0.0f});
    hinge->SetAxis({0.0f, 0.0f, 1.0f});
    hinge->SetUseLimits(true);
    hinge->SetLimits({-30.0f, 30.0f});
    StepSeconds(3.0);
    // Gravity swings the free end down until the limit holds it.
    EXPECT_NEAR(std::abs(hinge->Angle()), 30.0f, 2.0f);
    Vector3 pivot = door->transform()->TransformPoint({-0.5f, 0.0f, 0.0f});
    EXPECT_LT(glm::length(pivot - Vector3(-0.5f, 5.0f, 0.0f)), 0.02f);
    (void)rb;
}

} // namespace
} // namespace Tallowmere::Testing
