#include "engine/core/Curve.h"
#include "engine/core/Mathf.h"
#include "engine/core/NameHash.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Random.h"
#include "engine/core/VectorMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Tallowmere::Engine;

namespace {

// Compares each component by absolute difference, so eps must suit the size of the values: the
// default fits unit vectors, while angles in degrees need more.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(EulerTest, ZIsAppliedFirstThenXThenY) {
    // Rotating +x by z = 90 gives +y; then x = 90 turns +y to +z; then y = 90 turns +z to +x.
    Quaternion q = Quat::Euler(90, 90, 90);
    ExpectNear(q * Vector3(1, 0, 0), Vector3(1, 0, 0));
    // Hand-computed: Ry(90) Rx(90) Rz(90) applied to +y: Rz -> -x, Rx leaves x, Ry turns -x to +z.
    ExpectNear(q * Vector3(0, 1, 0), Vector3(0, 0, 1));
    ExpectNear(Quat::Euler(0, 0, 90) * Vector3(1, 0, 0), Vector3(0, 1, 0));
    ExpectNear(Quat::Euler(0, 90, 0) * Vector3(0, 0, 1), Vector3(1, 0, 0));
    // A positive x turn tips forward (+z) towards -y, so positive pitch looks down.
    ExpectNear(Quat::Euler(90, 0, 0) * Vector3(0, 0, 1), Vector3(0, -1, 0));
}

TEST(EulerTest, ReadBackGivesAnglesInZeroTo360WithXInMinus90To90) {
    struct Case {
        Vector3 in;
        Vector3 out;
    } cases[] = {
        {{10, 20, 30}, {10, 20, 30}},  {{-30, 0, 0}, {330, 0, 0}},      {{0, -90, 0}, {0, 270, 0}},
        {{120, 0, 0}, {60, 180, 180}}, // x beyond 90 reads back as the equivalent with x in [-90, 90]
        {{0, 0, 360}, {0, 0, 0}},      {{45, 400, -45}, {45, 40, 315}},
    };
    for (const Case& c : cases) {
        // Angles come back wrapped: -30 as 330, and {45, 400, -45} as {45, 40, 315}.
        Vector3 e = Quat::ToEuler(Quat::Euler(c.in));
        ExpectNear(e, c.out, 2e-3f);
        // Different angle triples can describe one rotation, as 120 about x and {60, 180, 180} do,
        // so the rotations are compared as well as the numbers.
        EXPECT_LT(Quat::Angle(Quat::Euler(e), Quat::Euler(c.in)), 0.01f);
    }
}

TEST(EulerTest, PolesKeepZAtZero) {
    // At x = 90, y and z turn about the same line and only y - z matters. With z read as 0, y has
    // to absorb it: 30 - 20 = 10.
    Vector3 e = Quat::ToEuler(Quat::Euler(90, 30, 20));
    EXPECT_NEAR(e.x, 90, 1e-2f);
    EXPECT_NEAR(e.z, 0, 1e-2f);
    EXPECT_LT(Quat::Angle(Quat::Euler(e), Quat::Euler(90, 30, 20)), 0.05f);
}

TEST(RotationTest, LookRotation) {
    ExpectNear(Quat::LookRotation(Vector3(1, 0, 0)) * Vector3(0, 0, 1), Vector3(1, 0, 0));
    ExpectNear(Quat::LookRotation(Vector3(1, 0, 0)) * Vector3(0, 1, 0), Vector3(0, 1, 0));
    // Looking down 45 degrees towards +z: up tilts forward.
    Quaternion down = Quat::LookRotation(Vector3(0, -1, 1));
    ExpectNear(down * Vector3(0, 0, 1), Vec::Normalized(Vector3(0, -1, 1)));
    ExpectNear(down * Vector3(0, 1, 0), Vec::Normalized(Vector3(0, 1, 1)));
    // Parallel to up: still looks along forward.
    ExpectNear(Quat::LookRotation(Vector3(0, 1, 0)) * Vector3(0, 0, 1), Vector3(0, 1, 0));
    // Zero forward: identity.
    EXPECT_EQ(Quat::Angle(Quat::LookRotation(Vector3(0)), Quat::Identity), 0.0f);
}

TEST(RotationTest, FromToAngleAndInterpolation) {
    ExpectNear(Quat::FromToRotation(Vector3(1, 0, 0), Vector3(0, 1, 0)) * Vector3(1, 0, 0), Vector3(0, 1, 0));
    // Opposite vectors have no single axis of rotation, so only where the vector ends up is
    // checked, not the path.
    ExpectNear(Quat::FromToRotation(Vector3(1, 0, 0), Vector3(-1, 0, 0)) * Vector3(1, 0, 0),
               Vector3(-1, 0, 0));
    // A zero vector has no direction, and the result is the identity.
    EXPECT_EQ(Quat::Angle(Quat::FromToRotation(Vector3(0), Vector3(1, 0, 0)), Quat::Identity), 0.0f);
    EXPECT_NEAR(Quat::Angle(Quat::Identity, Quat::Euler(0, 90, 0)), 90.0f, 1e-3f);
    // A difference this small must read as exactly 0, not as rounding noise.
    EXPECT_EQ(Quat::Angle(Quat::Euler(0, 10, 0), Quat::Euler(0, 10.00001f, 0)), 0.0f);
    EXPECT_NEAR(Quat::Angle(Quat::Slerp(Quat::Identity, Quat::Euler(0, 90, 0), 0.5f), Quat::Identity), 45.0f,
                1e-3f);
    // The factor is clamped, so 2 acts as 1 and doesn't turn on to 180.
    EXPECT_NEAR(Quat::Angle(Quat::Slerp(Quat::Identity, Quat::Euler(0, 90, 0), 2.0f), Quat::Identity), 90.0f,
                1e-3f);
    // The shorter arc: 350 degrees away is 10 degrees away.
    EXPECT_NEAR(Quat::Angle(Quat::Slerp(Quat::Identity, Quat::Euler(0, 350, 0), 0.5f), Quat::Identity), 5.0f,
                1e-3f);
}

TEST(VectorTest, AnglesAndNormalisation) {
    EXPECT_NEAR(Vec::Angle(Vector3(1, 0, 0), Vector3(0, 1, 0)), 90.0f, 1e-4f);
    EXPECT_EQ(Vec::Angle(Vector3(0), Vector3(0, 1, 0)), 0.0f);
    // A positive turn about +y takes +z to +x, so +x to +z is negative.
    EXPECT_NEAR(Vec::SignedAngle(Vector3(1, 0, 0), Vector3(0, 0, 1), Vector3(0, 1, 0)), -90.0f, 1e-4f);
    EXPECT_NEAR(Vec::SignedAngle(Vector3(0, 0, 1), Vector3(1, 0, 0), Vector3(0, 1, 0)), 90.0f, 1e-4f);
    EXPECT_NEAR(Vec::SignedAngle(Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)), 90.0f, 1e-4f);
    EXPECT_EQ(Vec::SignedAngle(Vector3(0), Vector3(0, 0, 1), Vector3(0, 1, 0)), 0.0f);
    // Lengths up to 1e-5 count as zero, while 2e-5 is still normalised to full length.
    EXPECT_EQ(Vec::Normalized(Vector3(1e-5f, 0, 0)), Vector3(0));
    ExpectNear(Vec::Normalized(Vector3(2e-5f, 0, 0)), Vector3(1, 0, 0));
    ExpectNear(Vec::MoveTowards(Vector3(0), Vector3(10, 0, 0), 3), Vector3(3, 0, 0));
    ExpectNear(Vec::ClampMagnitude(Vector3(10, 0, 0), 2), Vector3(2, 0, 0));
    ExpectNear(Vec::ProjectOnPlane(Vector3(1, 1, 0), Vector3(0, 1, 0)), Vector3(1, 0, 0));
    // Only the part along the normal flips: y goes from -1 to 1.
    ExpectNear(Vec::Reflect(Vector3(1, -1, 0), Vector3(0, 1, 0)), Vector3(1, 1, 0));
}

TEST(VectorTest, SmoothDampConvergesWithoutOvershoot) {
    Vector3 position(0), velocity(0);
    float maxX = 0;
    for (int i = 0; i < 600; ++i) {
        // velocity is passed by reference and carries the motion from call to call. 600 steps of
        // 1/60 s make 10 s, long against the 0.3 s smoothing time.
        position = Vec::SmoothDamp(position, Vector3(10, 0, 0), velocity, 0.3f, 1.0f / 60.0f);
        maxX = std::max(maxX, position.x);
    }
    EXPECT_NEAR(position.x, 10.0f, 1e-3f);
    // The largest x along the way reveals an overshoot that the final position would hide.
    EXPECT_LE(maxX, 10.0f);
}

TEST(MathfTest, NumberHelpers) {
    // Halves go to the nearest even number: 0.5 to 0, but both 1.5 and 2.5 to 2.
    EXPECT_EQ(Mathf::Round(0.5f), 0.0f);
    EXPECT_EQ(Mathf::Round(1.5f), 2.0f);
    EXPECT_EQ(Mathf::Round(2.5f), 2.0f);
    EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
    // Equal ends would mean dividing by zero; the result is 0.
    EXPECT_EQ(Mathf::InverseLerp(3, 3, 5), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(0, 10, 5), 0.5f);
    EXPECT_EQ(Mathf::Lerp(0, 10, 2), 10.0f);
    EXPECT_NEAR(Mathf::Repeat(-1.0f, 3.0f), 2.0f, 1e-6f);
    // Goes up 3 and comes back 1, giving 2.
    EXPECT_NEAR(Mathf::PingPong(4.0f, 3.0f), 2.0f, 1e-6f);
    // Takes the short way through 0, with a sign for the direction.
    EXPECT_NEAR(Mathf::DeltaAngle(350, 10), 20.0f, 1e-4f);
    EXPECT_NEAR(Mathf::DeltaAngle(10, 350), -20.0f, 1e-4f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(MathfTest, ConversionsToIntSaturateAndReadNotANumberAsZero) {
    // The probe: 1e20 converted to int is undefined behaviour (the sanitizers report it).
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        float value;
        int round, floor, ceil;
    } cases[] = {{2.5f, 2, 2, 3},
                 {-2.5f, -2, -3, -2},
                 {1e20f, kMax, kMax, kMax},
                 {-1e20f, kMin, kMin, kMin},
                 {inf, kMax, kMax, kMax},
                 {-inf, kMin, kMin, kMin},
                 {std::numeric_limits<float>::quiet_NaN(), 0, 0, 0},
                 {2147483520.0f, 2147483520, 2147483520, 2147483520}, // the largest float below 2^31
                 {2147483648.0f, kMax, kMax, kMax},
                 {-2147483648.0f, kMin, kMin, kMin}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.round);
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor);
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil);
    }
}

TEST(NoiseTest, FarAndNonFiniteInputsGiveANumberInRange) {
    const double inputs[] = {1e20,
                             -1e20,
                             1e300,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    for (double x : inputs) {
        SCOPED_TRACE(x);
        for (float v : {Mathf::PerlinNoise(x, 0.5), Mathf::PerlinNoise(0.5, x), Mathf::PerlinNoise(x, x)}) {
            EXPECT_TRUE(std::isfinite(v));
            EXPECT_GE(v, -0.05f);
            EXPECT_LE(v, 1.05f);
        }
    }
}

TEST(NoiseTest, DeterministicAboutZeroToOneAndSmoothFarOut) {
    EXPECT_EQ(Mathf::PerlinNoise(1.3, 2.7), Mathf::PerlinNoise(1.3, 2.7));
    // Each starts at the opposite end of the range so that the samples pull it into place.
    float lo = 1, hi = 0;
    for (int i = 0; i < 1000; ++i) {
        float v = Mathf::PerlinNoise(i * 0.173, i * 0.311);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_GE(lo, -0.05f);
    EXPECT_LE(hi, 1.05f);
    // Rules out noise that is nearly constant, which would pass both limits above.
    EXPECT_GT(hi - lo, 0.4f);
    // Neighbouring samples around 100000 differ only a little.
    for (int i = 0; i < 100; ++i) {
        // Needs double: near 100000 neighbouring floats are about 0.008 apart, so steps of 0.001
        // would vanish.
        double x = 100000.0 + i * 0.01;
        EXPECT_LT(std::fabs(Mathf::PerlinNoise(x, 3.5) - Mathf::PerlinNoise(x + 0.001, 3.5)), 0.02f);
    }
}

TEST(RandomTest, RangesAndSeeding) {
    Random::InitState(42);
    float first = Random::Value();
    // Seeding again restarts the sequence, so the first value repeats.
    Random::InitState(42);
    EXPECT_EQ(Random::Value(), first);
    for (int i = 0; i < 2000; ++i) {
        // The integer range leaves out its upper end, giving 2, 3 or 4; the float range may
        // include it.
        int n = Random::Range(2, 5);
        EXPECT_GE(n, 2);
        EXPECT_LT(n, 5);
        float f = Random::Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(7, 3), 7);
}

TEST(CurveTest, HermiteClampedStepsAndDegenerateCurves) {
    // A curve without keys reads 0, and one with a single key reads that key's value at any time,
    // even before it.
    EXPECT_EQ(Curve().Evaluate(3), 0.0f);
    EXPECT_EQ(Curve({Keyframe{1, 4, 0, 0}}).Evaluate(-10), 4.0f);
    Curve linear = Curve::Linear(0, 0, 1, 1);
    EXPECT_NEAR(linear.Evaluate(0.25f), 0.25f, 1e-6f);
    // Outside the keys the end values hold; the line isn't continued.
    EXPECT_EQ(linear.Evaluate(-1), 0.0f);
    EXPECT_EQ(linear.Evaluate(2), 1.0f);
    Curve ease = Curve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
    // The start must be slower than a straight line, which a linear curve passing the midpoint
    // check would fail.
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
    // The infinite tangent on the first key turns the segment into a step: the value stays 1 up
    // to, but not including, the key at 1.
    Curve step({Keyframe{0, 1, 0, INFINITY}, Keyframe{1, 5, 0, 0}});
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(NameHashTest, StableAcrossRuns) {
    EXPECT_EQ(NameHash("IsTargeting"), NameHash("IsTargeting"));
    EXPECT_NE(NameHash("IsThrown"), NameHash("IsCaught"));
    EXPECT_EQ(NameHash("123456789"), 0xCBF43926u); // the CRC-32 check value
}

} // namespace

namespace {
TEST(CurveTest, NotANumberReadsTheFirstKey) {
    Curve linear = Curve::Linear(0, 2, 1, 3);
    // NaN fails every ordered comparison, so range checks alone can't place it; the first key's
    // value, 2, is the defined answer.
    EXPECT_EQ(linear.Evaluate(std::nanf("")), 2.0f);
}
} // namespace
