/*
 * Runs small movement and clean-up components in a test world and checks the resulting positions,
 * rotations and children. The movement components advance with the physics steps and not with the
 * frames, so the fixture runs frames until a helper component has counted the wanted number of
 * steps. The expected values then follow from the number of steps alone.
 */
#include "framework/Core/Utilities/DestroyChildObjects.h"
#include "framework/Core/Utilities/RotateContinuously.h"
#include "framework/Core/Utilities/RotationEffect.h"
#include "framework/Core/Utilities/SinusMovement.h"

#include "engine/core/QuaternionMath.h"
#include "tests/support/WorldFixture.h"

#include <cmath>

using namespace Tallowmere::Engine;
using namespace Tallowmere::Core;
using Tallowmere::Testing::WorldFixture;

namespace {

class UtilitiesTest : public WorldFixture {
protected:
    // 50 physics steps of 0.02 s make a second of game time.
    void PhysicsSteps(int steps) {
        // The counter writes into this local through a pointer, so its object must be destroyed
        // before the function returns.
        int done = 0;
        auto* counter = Create("StepCounter")->AddComponent<StepCounter>();
        counter->steps = &done;
        while (done < steps)
            Step();
        Object::DestroyImmediate(counter->gameObject());
    }
    class StepCounter final : public Component {
    public:
        int* steps = nullptr;
        void FixedUpdate() override { ++*steps; }
    };
};

TEST_F(UtilitiesTest, SinusMovementRisesFirstAndIsBackAtItsOriginAfterHalfAPeriod) {
    GameObject* object = Create("Bobber");
    object->transform()->SetLocalPosition({3, 5, 7});
    auto* sinus = object->AddComponent<SinusMovement>();
    sinus->_length = 2;
    sinus->_totalTime = 4;
    Step(); // first frame: the origin is taken
    EXPECT_EQ(sinus->_origin, Vector3(3, 5, 7));

    PhysicsSteps(1);
    EXPECT_GT(object->transform()->LocalPosition().y, 5.0f) << "it rises first";

    // One second of steps in all: a quarter period, at the top.
    sinus->_fTime = 0;
    // The swing is half of the length, so the top lies at 5 + 1 = 6. The time was set back to 0
    // because the step before had already moved it on.
    PhysicsSteps(50);
    EXPECT_NEAR(object->transform()->LocalPosition().y, 6.0f, 1e-3f);
    EXPECT_EQ(object->transform()->LocalPosition().x, 3.0f);
    PhysicsSteps(50);
    EXPECT_NEAR(object->transform()->LocalPosition().y, 5.0f, 1e-3f);
    // This makes 200 steps, or 4 s, which is the whole period.
    PhysicsSteps(100);
    EXPECT_NEAR(object->transform()->LocalPosition().y, 5.0f, 1e-3f) << "a full period later";
}

TEST_F(UtilitiesTest, SinusMovementWithoutAPeriodOrSwitchedOffStaysPut) {
    GameObject* object = Create("Bobber");
    object->transform()->SetLocalPosition({0, 1, 0});
    auto* sinus = object->AddComponent<SinusMovement>();
    sinus->_length = 2;
    // The period still has its default, which counts as none, so the object must hold its place.
    PhysicsSteps(10);
    EXPECT_EQ(object->transform()->LocalPosition(), Vector3(0, 1, 0));
    sinus->_totalTime = 4;
    // The period is valid now, so only the switch keeps the object still.
    sinus->IsActive = false;
    PhysicsSteps(10);
    EXPECT_EQ(object->transform()->LocalPosition(), Vector3(0, 1, 0));
}

TEST_F(UtilitiesTest, RotateContinuouslyTurnsByItsSpeedEveryStep) {
    GameObject* object = Create("Spinner");
    auto* rotate = object->AddComponent<RotateContinuously>();
    rotate->_rotationSpeed = {0, 10, 4};
    // Each axis turns by speed times factor per step, not per second: y gets 10 * 1, or 30 degrees
    // after three steps, while z gets 4 * 0.
    rotate->_rotationAxes = {1, 1, 0};
    PhysicsSteps(3);
    Vector3 angles = object->transform()->LocalEulerAngles();
    EXPECT_NEAR(angles.y, 30.0f, 1e-3f);
    EXPECT_NEAR(angles.x, 0.0f, 1e-3f);
    EXPECT_NEAR(angles.z, 0.0f, 1e-3f) << "a zero axis factor holds that axis";
}

TEST_F(UtilitiesTest, RotationEffectWrapsKeepingTheSignAndSetsTheWorldRotationAboutZ) {
    GameObject* parent = Create("Parent");
    // The turned parent tells world from local rotation: if the effect set the local one, the
    // result would be off by these 45 degrees.
    parent->transform()->SetRotation(Quat::Euler(0, 45, 0));
    GameObject* object = Create("Wheel", parent->transform());
    auto* effect = object->AddComponent<RotationEffect>();
    // One step gives -350 - 20 = -370, which wraps to -10 and not to 350.
    effect->_rotation = -350;
    effect->_rotationSpeed = -20;
    PhysicsSteps(1);
    EXPECT_FLOAT_EQ(effect->_rotation, -10.0f);
    EXPECT_LT(Quat::Angle(object->transform()->Rotation(), Quat::AngleAxis(-10, Vector3(0, 0, 1))), 0.01f);
}

TEST_F(UtilitiesTest, DestroyChildObjectsRemovesEveryChildAtOnce) {
    GameObject* parent = Create("Parent");
    // These references turn empty once their object is destroyed. No frame runs before the checks,
    // so the removal must be immediate.
    Ref<GameObject> a(Create("A", parent->transform()));
    Ref<GameObject> b(Create("B", parent->transform()));
    auto* destroyer = Create("Destroyer")->AddComponent<DestroyChildObjects>();
    destroyer->DestroyChilds(); // no parent set: nothing
    destroyer->_parent = parent->transform();
    destroyer->DestroyChilds();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(parent->transform()->ChildCount(), 0);
}

} // namespace
