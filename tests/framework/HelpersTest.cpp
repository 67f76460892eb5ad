/*
 * Pins the results of small helpers for numbers, vectors, planes, text, colours, layers, hashes
 * and sorting, above all at the edges: ties, empty input, equal ends, zero sums and NaN. The tests
 * do not build on each other; each calls its helpers with literal input and compares the answers,
 * with a tolerance where rounding in the arithmetic shows. Tests that draw random numbers seed the
 * generator first, so a failure can be repeated. The plane used by DimensionConverter is shared by
 * the whole program, so the test that changes it puts it back.
 */
#include "framework/Core/Helpers/AxisComparer.h"
#include "framework/Core/Helpers/ColorExtensions.h"
#include "framework/Core/Helpers/DimensionConverter.h"
#include "framework/Core/Helpers/Ext.h"
#include "framework/Core/Helpers/Fnd.h"
#include "framework/Core/Helpers/HashMaker.h"
#include "framework/Core/Helpers/LayerMaskUtils.h"
#include "framework/Core/Helpers/MathfExtensions.h"
#include "framework/Core/Helpers/StringExtensions.h"
#include "framework/Core/Helpers/Vector2Extensions.h"
#include "framework/Core/Helpers/Vector3Extensions.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>
#include <vector>

using namespace Tallowmere::Engine;
using namespace Tallowmere::Core;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(NumberHelpersTest, FormatRoundsTiesToTheEvenLastDigit) {
    struct Case {
        float number;
        int digits;
        float expected;
    };
    // 0.125 and 0.375 are exact in binary, so they are true ties: 12.5 hundredths go to the even
    // 12, and 37.5 go to the even 38. -0.0004 is less than half a thousandth and becomes zero.
    const Case cases[] = {
        {0.5f, 0, 0.0f},    {1.5f, 0, 2.0f},    {2.5f, 0, 2.0f},     {-2.5f, 0, -2.0f},
        {0.125f, 2, 0.12f}, {0.375f, 2, 0.38f}, {-0.0004f, 3, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Ext::Format(c.number, c.digits), c.expected) << c.number << " to " << c.digits;
}

TEST(NumberHelpersTest, RoundToMultiplesOfFactorRoundsTheQuotientHalfToEven) {
    EXPECT_EQ(MathfExtensions::RoundToMultiplesOfFactor(7.5f, 5), 10.0f);  // 1.5 -> 2
    EXPECT_EQ(MathfExtensions::RoundToMultiplesOfFactor(12.5f, 5), 10.0f); // 2.5 -> 2
    // 13 / 5 is 2.6, which is no tie, so it goes to 3 and the result is 15.
    EXPECT_EQ(MathfExtensions::RoundToMultiplesOfFactor(13.0f, 5), 15.0f);
}

TEST(NumberHelpersTest, SignIsZeroForZeroAndNaNAndClampAcceptsEitherOrder) {
    EXPECT_EQ(Ext::Sign(3.0f), 1);
    EXPECT_EQ(Ext::Sign(-0.1f), -1);
    EXPECT_EQ(Ext::Sign(0.0f), 0);
    EXPECT_EQ(Ext::Sign(-0.0f), 0);
    // NaN is neither above nor below zero, so it gets the same answer as zero.
    EXPECT_EQ(Ext::Sign(kNaN), 0);
    // The ends come high first here; 3 and 1 still mean the range from 1 to 3.
    EXPECT_EQ(Ext::Clamp(5.0f, 3.0f, 1.0f), 3.0f);
    EXPECT_EQ(Ext::Clamp(-5.0f, 3.0f, 1.0f), 1.0f);
    EXPECT_EQ(Ext::Clamp(7, 10, 0), 7);
}

TEST(NumberHelpersTest, TargetAngleIsPositiveForYAtOrAboveZero) {
    struct Case {
        Vector2 second, first;
        float expected;
    };
    // The angle is that of second minus first, in degrees: (3, 3) - (2, 2) is (1, 1), which gives
    // 45. Equal points give 0. The last row matters because the standard atan2 answers -180 for a
    // y of -0 with a negative x.
    const Case cases[] = {
        {{0, -1}, {0, 0}, -90.0f},
        {{-1, 0}, {0, 0}, 180.0f},
        {{0, 0}, {0, 0}, 0.0f},
        {{3, 3}, {2, 2}, 45.0f},
        {{-1, -1}, {0, 0}, -135.0f},
        {{-1, -0.0f}, {0, 0}, 180.0f}, // a y of -0 counts as 0, so the half turn stays positive
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Ext::TargetAngle(c.second, c.first), c.expected) << c.second.x << "," << c.second.y;
    EXPECT_FLOAT_EQ(Ext::TargetAngle(Vector3(0, 1, 9), Vector3(0, 0, -9)), 90.0f) << "z plays no part";
}

TEST(NumberHelpersTest, LengthdirTurnsTheAxisThatEachPlaneStartsFrom) {
    // XY starts from x, so 90 degrees points along y. XZ starts from z, so the same angle points
    // along x. YZ starts from y. The components that should vanish are compared with a tolerance,
    // because the cosine of a rounded 90 degrees is not exactly zero.
    Vector3 xy = Ext::LengthdirXY(2, 90);
    Vector3 xz = Ext::LengthdirXZ(2, 90);
    Vector3 yz = Ext::LengthdirYZ(2, 0);
    EXPECT_NEAR(xy.x, 0, 1e-6f);
    EXPECT_FLOAT_EQ(xy.y, 2);
    EXPECT_FLOAT_EQ(xz.x, 2);
    EXPECT_NEAR(xz.z, 0, 1e-6f);
    EXPECT_EQ(yz, Vector3(0, 2, 0));
}

TEST(NumberHelpersTest, ApproximateRatiosGivesTheRemainderInIndexOrder) {
    const float thirds[] = {1, 1, 1};
    // Each share is 3.33, which leaves 1 over after rounding down, and the first entry gets it.
    // The parts add up to the total in all these cases.
    EXPECT_EQ(MathfExtensions::ApproximateRatios(10, thirds), (std::vector<int>{4, 3, 3}));
    const float weighted[] = {3, 1};
    // The shares are 6.75 and 2.25. Rounded down they make 8, and the missing 1 goes to the first
    // entry.
    EXPECT_EQ(MathfExtensions::ApproximateRatios(9, weighted), (std::vector<int>{7, 2}));
    // Remainders that no entry qualifies for go round in index order instead of spinning forever.
    const float zeros[] = {0, 0};
    EXPECT_EQ(MathfExtensions::ApproximateRatios(3, zeros), (std::vector<int>{2, 1}));
    // Each share is -3.33, or -4 rounded down. That makes -12, so 2 are handed back, to the first
    // two entries.
    EXPECT_EQ(MathfExtensions::ApproximateRatios(-10, thirds), (std::vector<int>{-3, -3, -4}));
    EXPECT_TRUE(MathfExtensions::ApproximateRatios(5, std::span<const float>{}).empty());
}

TEST(NumberHelpersTest, ConvertToPercentsIsAllZerosForAZeroSum) {
    const float powers[] = {1, 3};
    // The results are fractions of the sum, 1/4 and 3/4, not numbers up to 100.
    EXPECT_EQ(MathfExtensions::ConvertToPercents(powers), (std::vector<float>{0.25f, 0.75f}));
    const float none[] = {0, 0, 0};
    // Dividing by the sum would be 0 / 0 and give NaN, so a zero sum needs its own answer.
    EXPECT_EQ(MathfExtensions::ConvertToPercents(none), (std::vector<float>{0, 0, 0}));
}

TEST(NumberHelpersTest, InverseLerpAndMapAnswerZeroAndTheLowEndForEqualEnds) {
    // (5 - 2) / (4 - 2) is 1.5, and being unclamped it may pass 1. With equal ends there is
    // nothing to divide by, so the answer is 0, which Map turns into its low output end, 100.
    EXPECT_FLOAT_EQ(MathfExtensions::InverseLerpUnclamped(2, 4, 5), 1.5f);
    EXPECT_EQ(MathfExtensions::InverseLerpUnclamped(2, 2, 5), 0.0f);
    EXPECT_FLOAT_EQ(MathfExtensions::Map(5, 0, 10, 100, 200), 150.0f);
    EXPECT_EQ(MathfExtensions::Map(5, 3, 3, 100, 200), 100.0f);
    // Only the part along the line counts: the y of 5 is ignored and 3 / 2 gives 1.5. The clamped
    // form below stops at 1.
    EXPECT_FLOAT_EQ(Vector3Extensions::InverseLerpUnclamped({0, 0, 0}, {2, 0, 0}, {3, 5, 0}), 1.5f);
    EXPECT_FLOAT_EQ(Vector3Extensions::InverseLerp({0, 0, 0}, {2, 0, 0}, {3, 5, 0}), 1.0f);
    EXPECT_EQ(Vector3Extensions::InverseLerp({1, 1, 1}, {1, 1, 1}, {3, 5, 0}), 0.0f);
}

TEST(NumberHelpersTest, ClosestIntegerFactorsPreferLaterPairsOnEqualCost) {
    EXPECT_EQ(MathfExtensions::GetClosestIntegerFactors(4, 1.0f, 0.5f), Vector2Int(2, 2));
    // 3 by 4 uses all 12 cells and has the wanted ratio of 0.75, so nothing speaks against it.
    EXPECT_EQ(MathfExtensions::GetClosestIntegerFactors(12, 0.75f, 0.5f), Vector2Int(3, 4));
    // Only spare cells count: (1, 4) and the later (2, 2) both waste none, and the later wins.
    EXPECT_EQ(MathfExtensions::GetClosestIntegerFactors(4, 1.0f, 0.0f), Vector2Int(2, 2));
    // Zero or fewer cells have no factors, and (0, 0) stands for that; a caller has to check for
    // it before dividing.
    EXPECT_EQ(MathfExtensions::GetClosestIntegerFactors(0, 1.0f, 0.5f), Vector2Int(0, 0));
    EXPECT_EQ(MathfExtensions::GetClosestIntegerFactors(-3, 1.0f, 0.5f), Vector2Int(0, 0));
}

TEST(NumberHelpersTest, DirectionsOnUnitSphereStartAtTheCapCentre) {
    // A negative count gives an empty list instead of an error.
    EXPECT_TRUE(MathfExtensions::GetDirectionsOnUnitSphere(-1, 0.5f).empty());
    std::vector<Vector3> directions = MathfExtensions::GetDirectionsOnUnitSphere(16, 0.5f);
    ASSERT_EQ(directions.size(), 16u);
    EXPECT_EQ(directions[0], Vector3(0, 0, 1));
    for (const Vector3& d : directions)
        EXPECT_NEAR(std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z), 1.0f, 1e-5f);
    // Half the sphere plus: the last direction stays above the equator for percent 0.5.
    EXPECT_GT(directions.back().z, 0.0f);
}

TEST(NumberHelpersTest, CubeCornersComeInTheirSignOrder) {
    // The centre (1, 1, 1) is moved by (1, 0, 0) to (2, 1, 1), and the half sizes are 1, 2 and 3.
    // So x is 1 or 3, y is -1 or 3, and z is -2 or 4. The order is all low, then z, y and x raised
    // alone, then y with z, x with z, x with y, and finally all three.
    auto corners = MathfExtensions::CalculateCubeCorners({1, 1, 1}, {2, 4, 6}, {1, 0, 0});
    const Vector3 expected[8] = {{1, -1, -2}, {1, -1, 4}, {1, 3, -2}, {3, -1, -2},
                                 {1, 3, 4},   {3, -1, 4}, {3, 3, -2}, {3, 3, 4}};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(corners[i], expected[i]) << i;
}

TEST(NumberHelpersTest, RandomPointInUnitCircleStaysInside) {
    Random::InitState(7);
    for (int i = 0; i < 200; ++i) {
        Vector2 p = MathfExtensions::GetRandomPointInUnitCircle();
        EXPECT_LE(p.x * p.x + p.y * p.y, 1.0f);
    }
}

TEST(NumberHelpersTest, RepeatRunsTheActionThatManyTimes) {
    int calls = 0;
    Fnd::Repeat(3, [&] { ++calls; });
    // A negative count runs nothing, so the total stays at 3.
    Fnd::Repeat(-2, [&] { ++calls; });
    EXPECT_EQ(calls, 3);
}

TEST(VectorHelpersTest, FindClosestKeepsTheFirstOfEqualDistancesAndAnswersTheQueryWhenEmpty) {
    // The last three points all lie at distance 1 from the query, and the earliest of them, index
    // 1, wins.
    const std::vector<Vector2> points2 = {{5, 5}, {1, 0}, {-1, 0}, {0, 1}};
    int index = 99;
    EXPECT_EQ(Vector2Extensions::FindClosest({0, 0}, points2, index), Vector2(1, 0));
    EXPECT_EQ(index, 1);
    // An empty list returns the query itself, which looks like a real point; only the index of -1
    // tells the caller that nothing was found.
    EXPECT_EQ(Vector2Extensions::FindClosest({7, 7}, std::vector<Vector2>{}, index), Vector2(7, 7));
    EXPECT_EQ(index, -1);

    const std::vector<Vector3> points3 = {{0, 0, 2}, {0, 2, 0}, {9, 9, 9}};
    EXPECT_EQ(Vector3Extensions::FindClosest({0, 0, 0}, points3, index), Vector3(0, 0, 2));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(Vector3Extensions::FindClosest({1, 2, 3}, std::vector<Vector3>{}, index), Vector3(1, 2, 3));
    EXPECT_EQ(index, -1);
}

TEST(VectorHelpersTest, FindClosestInAGridTiesKeepTheFirstInIJKOrder) {
    Vector3Extensions::Grid grid(2, std::vector<std::vector<Vector3>>(2, std::vector<Vector3>(2)));
    // Fills the grid with points far from the query, so that only the two cells set below compete.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            for (int k = 0; k < 2; ++k)
                grid[i][j][k] = Vector3(10 + i, 10 + j, 10 + k);
    // Both cells lie at distance 1. They share i = 1, and j decides: (1, 0, 1) comes before (1, 1,
    // 0).
    grid[1][0][1] = Vector3(1, 0, 0);
    grid[1][1][0] = Vector3(-1, 0, 0);
    float distance = 0;
    EXPECT_EQ(Vector3Extensions::FindClosest({0, 0, 0}, grid, distance), Vector3Int(1, 0, 1));
    EXPECT_FLOAT_EQ(distance, 1.0f);
    EXPECT_EQ(Vector3Extensions::FindClosest({0, 0, 0}, Vector3Extensions::Grid{}, distance),
              Vector3Int(-1, -1, -1));
    // An empty grid gives an infinite distance along with the index of -1s, so a comparison for a
    // smaller distance stays correct.
    EXPECT_TRUE(std::isinf(distance));
}

TEST(VectorHelpersTest, RotateTurnsClockwiseThenHalfATurn) {
    // The half turn applies even at 0 degrees, so the vector comes back negated. (1, 0) turned
    // clockwise by 90 is (0, -1), and the half turn makes it (0, 1). Rotate90AroundZ has no such
    // extra turn.
    EXPECT_EQ(Vector2Extensions::Rotate({3, -2}, 0), Vector2(-3, 2));
    Vector2 quarter = Vector2Extensions::Rotate({1, 0}, 90);
    EXPECT_NEAR(quarter.x, 0, 1e-6f);
    EXPECT_FLOAT_EQ(quarter.y, 1);
    EXPECT_EQ(Vector2Extensions::Rotate90AroundZ({1, 2}), Vector2(-2, 1));
}

TEST(VectorHelpersTest, ComponentEditsAndPlaneConversions) {
    EXPECT_EQ(Vector2Extensions::ToXZ({1, 2}), Vector3(1, 0, 2));
    EXPECT_EQ(Vector2Extensions::ToYZ({1, 2}), Vector3(0, 1, 2));
    EXPECT_EQ(Vector3Extensions::FromXZ({1, 2, 3}), Vector2(1, 3));
    EXPECT_EQ(Vector3Extensions::FromYZ({1, 2, 3}), Vector2(2, 3));
    EXPECT_EQ(Vector3Extensions::WithY({1, 2, 3}, 9), Vector3(1, 9, 3));
    // The choice is made for each component, so the result can mix both inputs: x comes from the
    // second vector, y and z from the first.
    EXPECT_EQ(Vector3Extensions::MaxComponent({1, 5, -3}, {2, 4, -4}), Vector3(2, 5, -3));
    EXPECT_EQ(Vector3Extensions::MinComponent({1, 5, -3}, {2, 4, -4}), Vector3(1, 4, -4));
    EXPECT_EQ(Vector3Extensions::Abs({-1, 2, -3}), Vector3(1, 2, 3));
    EXPECT_EQ(Vector3Extensions::ElementwiseMultiplication({1, 2, 3}, {2, 3, 4}), Vector3(2, 6, 12));
}

TEST(VectorHelpersTest, RandomRangesAreClosedForFloatsAndHalfOpenForIntegers) {
    Random::InitState(3);
    for (int i = 0; i < 200; ++i) {
        // The upper end is left out for integers, so 4 does not come up.
        int n = Vector2Extensions::GetRandomBetween(Vector2Int(2, 4));
        EXPECT_TRUE(n == 2 || n == 3) << n;
        float f = Vector2Extensions::GetRandomBetween(Vector2(-1, 1));
        EXPECT_TRUE(f >= -1 && f <= 1);
        Vector3 v = Vector3Extensions::GetRandomVectorInBetween({0, 10, -5}, {1, 10, -4});
        EXPECT_EQ(v.y, 10.0f);
        EXPECT_TRUE(v.x >= 0 && v.x <= 1 && v.z >= -5 && v.z <= -4);
    }
    // Equal ends would leave a half-open range empty; the answer is then that value.
    EXPECT_EQ(Vector2Extensions::GetRandomBetween(Vector2Int(5, 5)), 5);
}

TEST(VectorHelpersTest, LineDistancesAndNearestPoints) {
    EXPECT_FLOAT_EQ(Vector3Extensions::DistanceToLine({0, 3, 0}, {5, 0, 0}, {2, 0, 0}), 3.0f);
    EXPECT_FLOAT_EQ(Vector3Extensions::SignedDistanceToLine({0, 3, 0}, {5, 0, 0}, {1, 0, 0}, {0, 0, 1}),
                    3.0f);
    // Reversing the last vector changes only the sign; the distance stays 3.
    EXPECT_FLOAT_EQ(Vector3Extensions::SignedDistanceToLine({0, 3, 0}, {5, 0, 0}, {1, 0, 0}, {0, 0, -1}),
                    -3.0f);
    EXPECT_EQ(Vector3Extensions::NearestPointOnAxis({0, 2, 0}, {4, 5, 6}), Vector3(0, 5, 0));
    // The dot product of (0, 2, 0) and (4, 5, 6) is 10, and 10 times the axis gives a y of 20.
    // Pass true only for an axis of length 1; otherwise the result is scaled by the squared
    // length, here 4 * 5.
    EXPECT_EQ(Vector3Extensions::NearestPointOnAxis({0, 2, 0}, {4, 5, 6}, true), Vector3(0, 20, 0))
        << "an axis said to be normalised is used as given";
    // The arguments are the direction, the point, and then a point on the line. The line runs
    // along x at y = 1, so (3, 4, 0) lands on (3, 1, 0).
    EXPECT_EQ(Vector3Extensions::NearestPointOnLine({1, 0, 0}, {3, 4, 0}, {0, 1, 0}), Vector3(3, 1, 0));
}

TEST(VectorHelpersTest, LineLineIntersectionNeedsCoplanarNonParallelLines) {
    Vector3 hit(9, 9, 9);
    // Each line is given as a point and a direction. The first is the x axis, and the second runs
    // along y at x = 2, so they meet at (2, 0, 0).
    EXPECT_TRUE(Vector3Extensions::LineLineIntersection(hit, {0, 0, 0}, {1, 0, 0}, {2, -1, 0}, {0, 1, 0}));
    EXPECT_EQ(hit, Vector3(2, 0, 0));

    // Set to nines again so that a write on failure shows. A failed call leaves zeros, which could
    // also be a real meeting point, so callers must go by the returned bool.
    hit = Vector3(9, 9, 9);
    EXPECT_FALSE(Vector3Extensions::LineLineIntersection(hit, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 0, 0}));
    EXPECT_EQ(hit, Vector3(0, 0, 0)) << "parallel";
    hit = Vector3(9, 9, 9);
    EXPECT_FALSE(Vector3Extensions::LineLineIntersection(hit, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}));
    EXPECT_EQ(hit, Vector3(0, 0, 0)) << "skew";
}

TEST(VectorHelpersTest, PolylineLengthIsZeroBelowTwoPoints) {
    EXPECT_EQ(Vector3Extensions::CalculateDistanceBetweenPoints(std::vector<Vector3>{}), 0.0f);
    EXPECT_EQ(Vector3Extensions::CalculateDistanceBetweenPoints(std::vector<Vector3>{{1, 1, 1}}), 0.0f);
    const std::vector<Vector3> path = {{0, 0, 0}, {3, 4, 0}, {3, 4, 2}};
    // The segments are 5 (from 3 and 4) and 2 long, 7 in all.
    EXPECT_FLOAT_EQ(Vector3Extensions::CalculateDistanceBetweenPoints(path), 7.0f);
}

TEST(PlaneHelpersTest, DimensionConverterFollowsThePlane) {
    struct Case {
        DimensionConverter::Plane plane;
        Vector2 flat;
        Vector3 back;
        Vector3 normal;
    };
    const Case cases[] = {
        {DimensionConverter::Plane::XY, {1, 2}, {1, 2, 0}, {0, 0, 1}},
        {DimensionConverter::Plane::XZ, {1, 3}, {1, 0, 3}, {0, 1, 0}},
        {DimensionConverter::Plane::YZ, {2, 3}, {0, 2, 3}, {1, 0, 0}},
    };
    EXPECT_EQ(DimensionConverter::PLANE, DimensionConverter::Plane::XY);
    for (const Case& c : cases) {
        DimensionConverter::PLANE = c.plane;
        EXPECT_EQ(DimensionConverter::ConvertToFW2D({1, 2, 3}), c.flat);
        EXPECT_EQ(DimensionConverter::Convert3DToFW2D({1, 2, 3}), c.flat);
        // Converting back can't restore the dropped coordinate and puts 0 there: (1, 2, 3) on the
        // XY plane comes back as (1, 2, 0).
        EXPECT_EQ(DimensionConverter::ConvertTo3D(c.flat), c.back);
        EXPECT_EQ(DimensionConverter::GetNormalVector(), c.normal);
    }
    // PLANE outlives this test, and the check before the loop expects XY, so the default has to be
    // restored.
    DimensionConverter::PLANE = DimensionConverter::Plane::XY;
}

TEST(TextHelpersTest, TruncateCutsWholeCharacters) {
    EXPECT_EQ(StringExtensions::Truncate("abcdef", 3), "abc");
    EXPECT_EQ(StringExtensions::Truncate("ab", 3), "ab");
    EXPECT_EQ(StringExtensions::Truncate("", 3), "");
    EXPECT_EQ(StringExtensions::Truncate("abc", 0), "");
    // Each sign takes two bytes in UTF-8, so two characters are four bytes. Cutting after two
    // bytes would keep only one sign, and cutting after three would split one.
    EXPECT_EQ(StringExtensions::Truncate("\xC2\xA4\xC2\xA4\xC2\xA4", 2), "\xC2\xA4\xC2\xA4")
        << "two currency signs";
    EXPECT_THROW(StringExtensions::Truncate("abc", -1), std::out_of_range);
}

TEST(MiscHelpersTest, ColourChannelsAndLayerBits) {
    EXPECT_EQ(ColorExtensions::SetA(Color(0.1f, 0.2f, 0.3f, 1), 0.5f), Color(0.1f, 0.2f, 0.3f, 0.5f));
    EXPECT_EQ(ColorExtensions::SetG(Color(0.1f, 0.2f, 0.3f, 1), 0.9f), Color(0.1f, 0.9f, 0.3f, 1));
    LayerMask mask(0b10u);
    EXPECT_TRUE(LayerMaskUtils::Contains(mask, 1));
    // The mask holds layer 1 alone, and 33 mod 32 is 1, so layer 33 counts as held.
    EXPECT_TRUE(LayerMaskUtils::Contains(mask, 33)) << "layer mod 32";
    EXPECT_FALSE(LayerMaskUtils::Contains(mask, 0));
}

TEST(MiscHelpersTest, GeneratedHashesAreDistinct) {
    std::set<Hash128> seen;
    for (int i = 0; i < 1000; ++i) {
        Hash128 h = HashMaker::GenerateHash();
        EXPECT_TRUE(h.IsValid());
        // The insert reports false for a hash that is already in the set, so a repeat fails here.
        EXPECT_TRUE(seen.insert(h).second);
    }
    // Unlike GenerateHash, HashOf depends on its input, so equal input gives an equal hash. Its
    // 128 bits print as 32 digits of four bits each.
    EXPECT_EQ(HashMaker::HashOf(5), HashMaker::HashOf(5));
    EXPECT_EQ(HashMaker::HashOf(5).ToString().size(), 32u);
}

TEST(MiscHelpersTest, VectorComparersPutNaNFirst) {
    std::vector<Vector3> points = {{3, 0, 0}, {kNaN, 0, 0}, {-1, 0, 0}, {2, 0, 0}};
    // std::sort needs a consistent order. With a plain less-than, NaN would seem equal to each
    // number although the numbers differ, which breaks that rule, so the comparer gives NaN a
    // fixed place before the numbers.
    std::sort(points.begin(), points.end(), Vector3XComparer());
    EXPECT_TRUE(std::isnan(points[0].x));
    EXPECT_EQ(points[1].x, -1);
    EXPECT_EQ(points[3].x, 3);
    // Only y is compared, so points that differ in x and z count as equal; sorting by one axis
    // does not settle their order.
    EXPECT_EQ(Vector3YComparer().Compare({0, 1, 0}, {5, 1, 9}), 0);
    EXPECT_EQ(Vector3ZComparer().Compare({0, 0, 2}, {0, 0, 1}), 1);
}

} // namespace
