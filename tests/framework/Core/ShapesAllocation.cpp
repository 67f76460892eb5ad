// Entity searches ask a shape which of many points lie inside, every frame: PointsInArea into reused lists
// must not allocate. This binary counts the allocations made (tests/support/AllocationCounter).

#include "framework/Core/Shapes/Circle.h"
#include "framework/Core/Shapes/Cone.h"
#include "framework/Core/Shapes/Polygon.h"
#include "framework/Core/Shapes/Rectangle.h"

#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Tallowmere::Engine;
using namespace Tallowmere::Core;
namespace AllocationCounter = Tallowmere::Testing::AllocationCounter;

namespace {

TEST(ShapesAllocationTest, PointsInAreaIntoReusedListsAllocatesNothing) {
    std::vector<std::unique_ptr<Shape>> shapes;
    shapes.push_back(std::make_unique<Circle>(Vector2(0, 0), 2.0f));
    shapes.push_back(std::make_unique<Rectangle>(Vector2(0, 0), Vector2(3, 2), 30.0f));
    shapes.push_back(std::make_unique<Cone>(Vector2(0, 0), 45.0f, 3.0f, 90.0f));
    shapes.push_back(std::make_unique<Polygon>(
        Vector2(0, 0), std::vector<Vector2>{{0, 2}, {2, 0}, {0, -2}, {-2, 0}}, 10.0f));
    std::vector<Vector2> points;
    for (int i = 0; i < 200; ++i)
        points.emplace_back(static_cast<float>(i % 20) * 0.3f - 3.0f,
                            static_cast<float>(i / 20) * 0.6f - 3.0f);
    std::vector<Vector2> inside;
    std::vector<int> indices;
    inside.reserve(points.size());
    indices.reserve(points.size());
    for (const auto& shape : shapes)
        shape->PointsInArea(points, inside, indices); // the polygon keeps its corner list from here on

    AllocationCounter::Start();
    size_t found = 0;
    for (int round = 0; round < 10; ++round) {
        for (const auto& shape : shapes) {
            shape->PointsInArea(points, inside, indices);
            found += inside.size();
            found += shape->IsInsideArea({0.1f, 0.1f}) ? 1 : 0;
        }
    }
    EXPECT_EQ(AllocationCounter::Stop(), 0);
    EXPECT_GT(found, 0u);
}

} // namespace
