// PointsInArea over 10,000 points for each shape kind (circle, rectangle, cone, polygon), against plain
// loops of the same inside tests written out by hand, in the same run. Both fill reused lists of the
// inside points and their indices. The ratio is the four shapes' total time over the four loops'.

#include "benchmarks/support/RatioReporter.h"
#include "framework/Core/Shapes/Circle.h"
#include "framework/Core/Shapes/Cone.h"
#include "framework/Core/Shapes/Polygon.h"
#include "framework/Core/Shapes/Rectangle.h"

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace Tallowmere::Engine;
using namespace Tallowmere::Core;

namespace {

constexpr int kPoints = 10000;
const char* const kKinds[] = {"Circle", "Rectangle", "Cone", "Polygon"};

const std::vector<Vector2>& Points() {
    static const std::vector<Vector2> points = [] {
        Random::InitState(7);
        std::vector<Vector2> p(kPoints);
        for (Vector2& v : p)
            v = Vector2(Random::Range(-5.0f, 5.0f), Random::Range(-5.0f, 5.0f));
        return p;
    }();
    return points;
}

const Circle circle({0.5f, -0.5f}, 3.0f);
const Rectangle rectangle({0.5f, -0.5f}, {4.0f, 2.5f}, 30.0f);
const Cone cone({0.5f, -0.5f}, 40.0f, 4.0f, 75.0f);
const Polygon polygon({0.5f, -0.5f}, {{0, 3}, {2.5f, 1}, {2, -2}, {-1, -3}, {-3, 0}}, 20.0f);

const Shape& ShapeOf(int kind) {
    switch (kind) {
    case 0:
        return circle;
    case 1:
        return rectangle;
    case 2:
        return cone;
    default:
        return polygon;
    }
}

void BM_PointsInArea(benchmark::State& state) {
    const Shape& shape = ShapeOf(static_cast<int>(state.range(0)));
    std::vector<Vector2> inside;
    std::vector<int> indices;
    inside.reserve(kPoints);
    indices.reserve(kPoints);
    for (auto _ : state) {
        shape.PointsInArea(Points(), inside, indices);
        benchmark::DoNotOptimize(inside.data());
        benchmark::DoNotOptimize(indices.data());
    }
    state.SetLabel(kKinds[state.range(0)]);
}
BENCHMARK(BM_PointsInArea)->DenseRange(0, 3);

// The program-wide 2D rotation of Vector2Extensions, written out.
Vector2 Rotate(Vector2 v, float c, float s) {
    return {-v.x * c - v.y * s, v.x * s - v.y * c};
}

// The edge test over a clockwise or counter-clockwise outline of N corners (4 for a rectangle).
template <size_t N>
bool InsideOutline(const std::array<Vector2, N>& corners, size_t n, float area, Vector2 p) {
    Vector2 a = corners[n - 1];
    for (size_t i = 0; i < n; ++i) {
        Vector2 b = corners[i];
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (area < 0 ? !(cross < 0) : !(cross > 0)) return false;
        a = b;
    }
    return true;
}

float Area(const Vector2* corners, size_t n) {
    float area = 0;
    for (size_t i = 0; i < n; ++i)
        area += corners[i].x * corners[(i + 1) % n].y - corners[(i + 1) % n].x * corners[i].y;
    return area;
}

void BM_PlainLoop(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    const std::vector<Vector2>& points = Points();
    std::vector<Vector2> inside;
    std::vector<int> indices;
    inside.reserve(kPoints);
    indices.reserve(kPoints);
    for (auto _ : state) {
        inside.clear();
        indices.clear();
        if (kind == 0) {
            const float r2 = circle.Radius * circle.Radius;
            for (int i = 0; i < kPoints; ++i) {
                Vector2 d = circle.Center - points[i];
                if (d.x * d.x + d.y * d.y < r2) {
                    inside.push_back(points[i]);
                    indices.push_back(i);
                }
            }
        } else if (kind == 1) {
            const float c = std::cos(rectangle.Angle * Mathf::Deg2Rad),
                        s = std::sin(rectangle.Angle * Mathf::Deg2Rad);
            const Vector2 h = rectangle.Extents();
            const Vector2 a = Rotate({h.x, h.y}, c, s), b = Rotate({h.x, -h.y}, c, s);
            const std::array<Vector2, 4> corners = {rectangle.Center + a, rectangle.Center + b,
                                                    rectangle.Center - a, rectangle.Center - b};
            const float area = Area(corners.data(), 4);
            for (int i = 0; i < kPoints; ++i) {
                if (InsideOutline<4>(corners, 4, area, points[i])) {
                    inside.push_back(points[i]);
                    indices.push_back(i);
                }
            }
        } else if (kind == 3) {
            const float c = std::cos(polygon.Angle * Mathf::Deg2Rad),
                        s = std::sin(polygon.Angle * Mathf::Deg2Rad);
            std::array<Vector2, 8> corners{};
            const size_t n = polygon.Offsets.size();
            for (size_t k = 0; k < n; ++k)
                corners[k] = polygon.Center + Rotate(polygon.Offsets[k], c, s);
            const float area = Area(corners.data(), n);
            for (int i = 0; i < kPoints; ++i) {
                if (InsideOutline<8>(corners, n, area, points[i])) {
                    inside.push_back(points[i]);
                    indices.push_back(i);
                }
            }
        } else {
            const Vector2 u(std::cos(cone.Angle * Mathf::Deg2Rad), std::sin(cone.Angle * Mathf::Deg2Rad));
            const float r2 = cone.Radius * cone.Radius, half = cone.ConeAngle / 2;
            for (int i = 0; i < kPoints; ++i) {
                Vector2 v = points[i] - cone.Center;
                float l2 = v.x * v.x + v.y * v.y;
                if (!(l2 < r2)) continue;
                float l = std::sqrt(l2);
                bool in = l < 1e-15f ? half > 0
                                     : std::acos(std::clamp((v.x * u.x + v.y * u.y) / l, -1.0f, 1.0f)) *
                                               Mathf::Rad2Deg <
                                           half;
                if (in) {
                    inside.push_back(points[i]);
                    indices.push_back(i);
                }
            }
        }
        benchmark::DoNotOptimize(inside.data());
        benchmark::DoNotOptimize(indices.data());
    }
    state.SetLabel(kKinds[state.range(0)]);
}
BENCHMARK(BM_PlainLoop)->DenseRange(0, 3);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Tallowmere::Bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double measured = 0, baseline = 0;
    for (int kind = 0; kind < 4; ++kind) {
        measured += reporter.Time("BM_PointsInArea/" + std::to_string(kind));
        baseline += reporter.Time("BM_PlainLoop/" + std::to_string(kind));
    }
    if (measured > 0 && baseline > 0) std::printf("ratio shapes_points_in_area %.3f\n", measured / baseline);
    benchmark::Shutdown();
    return 0;
}
