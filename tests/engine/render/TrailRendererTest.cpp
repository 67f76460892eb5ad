// Trail renderers as headless tests see them: points left behind while emitting, their age and expiry.

#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace Tallowmere::Testing {
namespace {

using namespace Tallowmere::Engine;

class TrailRendererTest : public RenderFixture {
protected:
    // The tests below count on these values: points last half a second, and a new one needs a move
    // of at least 0.1 units.
    TrailRendererTest() {
        object = Create("Hammer");
        trail = object->AddComponent<TrailRenderer>();
        trail->time = 0.5f;
        trail->minVertexDistance = 0.1f;
    }
    void MoveFrames(int frames, const Vector3& step) {
        for (int i = 0; i < frames; ++i) {
            // Moves before stepping, so the trail sees the new position in that same frame.
            object->transform()->SetPosition(object->transform()->Position() + step);
            Step();
        }
    }
    GameObject* object;
    TrailRenderer* trail;
};

TEST_F(TrailRendererTest, LeavesPointsWhileMoving) {
    Step();
    EXPECT_EQ(trail->PositionCount(), 1);
    MoveFrames(10, {0.2f, 0, 0});
    EXPECT_EQ(trail->PositionCount(), 11);
    // Index 10 is the newest point, so positions run from oldest to newest.
    EXPECT_NEAR(trail->GetPosition(10).x, 2.0f, 1e-4f);
    // Small steps add a point only every minVertexDistance.
    MoveFrames(10, {0.03f, 0, 0});
    // The distance is measured from the last point left: four steps of 0.03 make 0.12, so ten
    // steps add two points. All the frames so far take less than 0.5 seconds, so none has expired.
    EXPECT_EQ(trail->PositionCount(), 13);
    // Standing still lets the points expire after `time`.
    StepSeconds(0.6);
    // While emitting, the newest point stays with the object; with emitting off, the next test
    // shows the count falling to 0.
    EXPECT_EQ(trail->PositionCount(), 1);
}

TEST_F(TrailRendererTest, EmittingOffStopsNewPoints) {
    MoveFrames(5, {0.5f, 0, 0});
    int before = trail->PositionCount();
    trail->emitting = false;
    MoveFrames(5, {0.5f, 0, 0});
    EXPECT_EQ(trail->PositionCount(), before);
    StepSeconds(0.6);
    EXPECT_EQ(trail->PositionCount(), 0);
    trail->emitting = true;
    MoveFrames(3, {0.5f, 0, 0});
    // Emission resumes with an empty trail, so three moves leave three points, with none at the
    // place where it was switched on.
    EXPECT_EQ(trail->PositionCount(), 3);
    trail->Clear();
    EXPECT_EQ(trail->PositionCount(), 0);
}

TEST_F(TrailRendererTest, WidthAndColourByAge) {
    trail->startWidth = 1.0f;
    trail->endWidth = 0.0f;
    trail->startColor = Color(1, 0, 0, 1);
    trail->endColor = Color(0, 0, 1, 0);
    EXPECT_FLOAT_EQ(trail->WidthAt(0.0f), 1.0f);
    // The argument is an age in seconds, not a fraction: 0.25 is half of the 0.5 second lifetime.
    // Ages beyond the lifetime, such as 2.0, keep the end value.
    EXPECT_FLOAT_EQ(trail->WidthAt(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(trail->WidthAt(2.0f), 0.0f);
    EXPECT_EQ(trail->ColorAt(0.5f), Color(0, 0, 1, 0));
    MoveFrames(6, {1, 0, 0});
    // The oldest point was left in the first of six frames and has aged through the other five, at
    // 60 frames a second.
    EXPECT_NEAR(trail->Points().front().age, 5.0f / 60.0f, 1e-4f);
    EXPECT_FLOAT_EQ(trail->Points().back().age, 0.0f);
}

} // namespace
} // namespace Tallowmere::Testing
