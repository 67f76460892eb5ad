// The shapes' inside tests on their outlines and just beyond, their outlines, PointsInArea, lines and
// the radial cone sprite.

#include "framework/Core/Shapes/Circle.h"
#include "framework/Core/Shapes/Cone.h"
#include "framework/Core/Shapes/Line.h"
#include "framework/Core/Shapes/Polygon.h"
#include "framework/Core/Shapes/RadialCone.h"
#include "framework/Core/Shapes/Rectangle.h"

#include "engine/core/Mathf.h"
#include "tests/support/WorldFixture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace Tallowmere::Engine;
using namespace Tallowmere::Core;
using ::testing::ElementsAre;

namespace {

struct InsideCase {
    std::string what;
    std::shared_ptr<Shape> shape;
    Vector2 point;
    bool inside;
};

void PrintTo(const InsideCase& c, std::ostream* os) {
    *os << c.what << " (" << c.point.x << ", " << c.point.y << ")";
}

class ShapeInsideTest : public ::testing::TestWithParam<InsideCase> {};

TEST_P(ShapeInsideTest, IsInsideAreaAndPointsInAreaAgree) {
    const InsideCase& c = GetParam();
    EXPECT_EQ(c.shape->IsInsideArea(c.point), c.inside);
    std::vector<int> indices;
    std::vector<Vector2> inside = c.shape->PointsInArea(std::vector<Vector2>{c.point}, indices);
    EXPECT_EQ(inside.size(), c.inside ? 1u : 0u);
}

std::shared_ptr<Shape> Square(float angle = 0) {
    return std::make_shared<Rectangle>(Vector2(0, 0), Vector2(1, 1), angle);
}
std::shared_ptr<Shape> Diamond(bool clockwise, Vector2 center = {0, 0}) {
    std::vector<Vector2> offsets = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    if (!clockwise) std::reverse(offsets.begin(), offsets.end());
    return std::make_shared<Polygon>(center, offsets, 0.0f);
}
std::shared_ptr<Shape> Sector(float coneAngle = 60, float angle = 0) {
    return std::make_shared<Cone>(Vector2(0, 0), angle, 2.0f, coneAngle);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeInsideTest,
    ::testing::Values(
        InsideCase{"circle: centre", std::make_shared<Circle>(Vector2(1, 1), 2.0f), {1, 1}, true},
        InsideCase{
            "circle: just inside the rim", std::make_shared<Circle>(Vector2(1, 1), 2.0f), {2.999f, 1}, true},
        InsideCase{"circle: on the rim", std::make_shared<Circle>(Vector2(1, 1), 2.0f), {3, 1}, false},
        InsideCase{"circle: just outside", std::make_shared<Circle>(Vector2(1, 1), 2.0f), {3.001f, 1}, false},
        InsideCase{"square: centre", Square(), {0, 0}, true},
        InsideCase{"square: near a corner", Square(), {0.4f, -0.4f}, true},
        InsideCase{"square: on an edge", Square(), {0.5f, 0}, false},
        InsideCase{"square: on a corner", Square(), {-0.5f, 0.5f}, false},
        InsideCase{"square: just outside", Square(), {0.6f, 0}, false},
        InsideCase{"square turned 30: centre", Square(30), {0, 0}, true},
        InsideCase{"square turned 30: (0.45, 0.45) is out", Square(30), {0.45f, 0.45f}, false},
        InsideCase{"square turned 30: (0.45, -0.1) is in", Square(30), {0.45f, -0.1f}, true},
        InsideCase{"wide rectangle",
                   std::make_shared<Rectangle>(Vector2(5, 0), Vector2(4, 1), 0.0f),
                   {6.9f, 0.4f},
                   true},
        InsideCase{"wide rectangle: beyond its width",
                   std::make_shared<Rectangle>(Vector2(5, 0), Vector2(4, 1), 0.0f),
                   {7.1f, 0},
                   false},
        InsideCase{"clockwise diamond: centre", Diamond(true), {0, 0}, true},
        InsideCase{"clockwise diamond: on an edge", Diamond(true), {0.5f, 0.5f}, false},
        InsideCase{"clockwise diamond: just outside", Diamond(true), {0.51f, 0.51f}, false},
        InsideCase{"counter-clockwise diamond: centre", Diamond(false), {0, 0}, true},
        InsideCase{"counter-clockwise diamond: just inside", Diamond(false), {0.49f, 0.49f}, true},
        InsideCase{"counter-clockwise diamond: just outside", Diamond(false), {0.51f, 0.49f}, false},
        InsideCase{"moved diamond", Diamond(true, {3, 3}), {3.2f, 2.9f}, true},
        InsideCase{"empty polygon",
                   std::make_shared<Polygon>(Vector2(0, 0), std::vector<Vector2>{}, 0.0f),
                   {0, 0},
                   false},
        InsideCase{"polygon of two corners",
                   std::make_shared<Polygon>(Vector2(0, 0), std::vector<Vector2>{{0, 1}, {1, 0}}, 0.0f),
                   {0.2f, 0.2f},
                   false},
        InsideCase{"cone: inside", Sector(), {1, 0.5f}, true},
        InsideCase{"cone: about 35 degrees off the axis", Sector(), {1, 0.7f}, false},
        InsideCase{"cone: on the rim", Sector(), {2, 0}, false},
        InsideCase{"cone: just inside the rim", Sector(), {1.999f, 0}, true},
        InsideCase{"cone: its own centre", Sector(), {0, 0}, true},
        InsideCase{"cone: behind", Sector(), {-1, 0}, false},
        InsideCase{"cone turned 90", Sector(60, 90), {0.1f, 1.5f}, true},
        InsideCase{"cone of angle 0: not even its centre", Sector(0), {0, 0}, false},
        InsideCase{"cone of a negative angle", Sector(-30), {1, 0}, false},
        InsideCase{"cone of 360", Sector(360), {-1, 0.01f}, true}),
    [](const ::testing::TestParamInfo<InsideCase>& info) { return "case" + std::to_string(info.index); });

TEST(ShapesTest, PointsInAreaGivesTheInsidePointsInOrderWithTheirIndices) {
    Circle circle({0, 0}, 1.0f);
    const std::vector<Vector2> points = {{5, 5}, {0.5f, 0}, {1, 0}, {-3, 0}, {0, -0.2f}};
    std::vector<int> indices = {99};
    std::vector<Vector2> inside = circle.PointsInArea(points, indices);
    EXPECT_THAT(inside, ElementsAre(Vector2(0.5f, 0), Vector2(0, -0.2f)));
    EXPECT_THAT(indices, ElementsAre(1, 4));
    // Into the caller's lists, which are cleared first.
    std::vector<Vector2> reused = {{7, 7}};
    circle.PointsInArea(std::vector<Vector2>{{0, 0}}, reused, indices);
    EXPECT_THAT(reused, ElementsAre(Vector2(0, 0)));
    EXPECT_THAT(indices, ElementsAre(0));
}

TEST(ShapesTest, Outlines) {
    // A polygon offset (1, 0) at angle 0 is the corner Center + (-1, 0): the program-wide rotation.
    Polygon polygon({2, 3}, {{1, 0}, {0, 2}}, 0.0f);
    EXPECT_THAT(polygon.GetCorners(), ElementsAre(Vector2(1, 3), Vector2(2, 1)));

    Rectangle rectangle({1, 1}, {2, 4}, 0.0f);
    EXPECT_THAT(rectangle.GetCorners(),
                ElementsAre(Vector2(0, -1), Vector2(0, 3), Vector2(2, 3), Vector2(2, -1)));
    EXPECT_EQ(rectangle.Extents(), Vector2(1, 2));

    Circle circle({1, 0}, 2.0f);
    circle._resolution = 4;
    std::vector<Vector2> ring = circle.GetCorners();
    ASSERT_EQ(ring.size(), 4u);
    EXPECT_NEAR(ring[0].x, 3, 1e-5f);
    EXPECT_NEAR(ring[1].y, 2, 1e-5f);
    circle._resolution = 0;
    EXPECT_TRUE(circle.GetCorners().empty());
}

// The cone's outline follows its drawing: the centre, then the arc from one edge to the other in n steps,
// n + 1 arc points (n + 2 in all), where the count once said n + 1 in all.
TEST(ShapesTest, AConesOutlineIsItsCentreAndAnArcFromEdgeToEdge) {
    struct Case {
        float coneAngle;
        int segments; // ceil(coneAngle / 360 x 32)
    };
    for (const Case& c : {Case{60, 6}, Case{90, 8}, Case{10, 1}, Case{360, 32}}) {
        Cone cone({1, 1}, 90.0f, 2.0f, c.coneAngle);
        std::vector<Vector2> corners = cone.GetCorners();
        ASSERT_EQ(corners.size(), static_cast<size_t>(c.segments + 2)) << c.coneAngle;
        EXPECT_EQ(corners.front(), Vector2(1, 1));
        float first = (90.0f - c.coneAngle / 2) * Mathf::Deg2Rad;
        float last = (90.0f + c.coneAngle / 2) * Mathf::Deg2Rad;
        EXPECT_NEAR(
            glm::distance(corners[1], Vector2(1, 1) + 2.0f * Vector2(std::cos(first), std::sin(first))), 0,
            1e-4f);
        EXPECT_NEAR(
            glm::distance(corners.back(), Vector2(1, 1) + 2.0f * Vector2(std::cos(last), std::sin(last))), 0,
            1e-4f);
    }
    EXPECT_TRUE(Cone({0, 0}, 0, 2, 0).GetCorners().empty()) << "a cone of angle 0 has no outline";
    EXPECT_TRUE(Cone({0, 0}, 0, 2, -20).GetCorners().empty());
}

TEST(ShapesTest, OverlapsAreNotSupported) {
    Circle a, b;
    EXPECT_THROW(a.IsOverlapping(b), std::logic_error);
    EXPECT_THROW(a.OverlapingShapes(b), std::logic_error);
}

TEST(ShapesTest, ContainsPointIsEvenOdd) {
    // An L (concave), either way round.
    std::vector<Vector2> l = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    struct Case {
        Vector2 p;
        bool inside;
    };
    for (const Case& c : {Case{{0.5f, 0.5f}, true}, Case{{1.5f, 1.5f}, false}, Case{{0.5f, 1.5f}, true},
                          Case{{3, 0.5f}, false}}) {
        EXPECT_EQ(Shape::ContainsPoint(l, c.p), c.inside) << c.p.x << ", " << c.p.y;
        std::vector<Vector2> reversed(l.rbegin(), l.rend());
        EXPECT_EQ(Shape::ContainsPoint(reversed, c.p), c.inside);
    }
    EXPECT_FALSE(Shape::ContainsPoint(std::vector<Vector2>{}, {0, 0}));
}

// IsLeftOfLine answers for the right-hand side of the direction (y up), as its formula always did.
TEST(LineTest, SlopeFormAndSide) {
    Line rising({0, 1}, {2, 5});
    EXPECT_FLOAT_EQ(rising.A, 2);
    EXPECT_FLOAT_EQ(rising.B, 1);
    EXPECT_FLOAT_EQ(rising.Evaulate(3), 7);
    EXPECT_NEAR(glm::length(rising.Direction), 1.0f, 1e-6f);

    struct Case {
        const char* what;
        Line line;
        Vector2 p;
        bool result;
    };
    const Case cases[] = {
        {"below a rising line: right of it", rising, {2, 0}, true},
        {"above a rising line", rising, {0, 4}, false},
        {"on the line", rising, {1, 3}, false},
        {"below a line running left: its left", Line({2, 0}, {0, 0}), {1, -1}, false},
        {"above a line running left: its right", Line({2, 0}, {0, 0}), {1, 1}, true},
        {"right of a vertical line going up", Line({0, 0}, {0, 3}), {1, 1}, true},
        {"left of a vertical line going up", Line({0, 0}, {0, 3}), {-1, 1}, false},
        {"left of a vertical line going down", Line({0, 3}, {0, 0}), {-1, 1}, true},
        {"a line of one point", Line({1, 1}, {1, 1}), {5, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.line.IsLeftOfLine(c.p), c.result) << c.what;
    EXPECT_EQ(Line({1, 1}, {1, 1}).Direction, Vector2(0, 0));
}

class RadialConeTest : public Tallowmere::Testing::WorldFixture {};

TEST_F(RadialConeTest, SetConeWritesTheAnglesIntoItsOwnPropertyBlock) {
    GameObject* object = Create("Reach");
    auto* sprite = object->AddComponent<SpriteRenderer>();
    MaterialPropertyBlock old;
    old.SetColor("_Color", Color::Red());
    sprite->SetPropertyBlock(old);
    auto* cone = object->AddComponent<RadialCone>();
    cone->SetCone(60.0f);
    const MaterialPropertyBlock& block = sprite->PropertyBlock();
    EXPECT_FLOAT_EQ(block.GetFloat("_Angle"), 180.0f);
    EXPECT_FLOAT_EQ(block.GetFloat("_Arc1"), 150.0f);
    EXPECT_FLOAT_EQ(block.GetFloat("_Arc2"), 150.0f);
    EXPECT_FALSE(block.HasColor("_Color")) << "a new block replaces the renderer's";

    // Without a sprite renderer nothing happens.
    Create("Bare")->AddComponent<RadialCone>()->SetCone(30.0f);
}

} // namespace
