#include "framework/Core/Shapes/Cone.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Tallowmere::Core {

void Cone::Reflect(Engine::TypeBuilder<Cone>& t) {
    t.Field("Radius", &Cone::Radius);
    t.Field("ConeAngle", &Cone::ConeAngle);
}

// The inside test with the direction and the limits computed once.
struct Cone::Test {
    Engine::Vector2 center;
    Engine::Vector2 direction; // unit
    float radiusSquared;
    float halfAngle;

    explicit Test(const Cone& cone)
        : center(cone.Center), direction(std::cos(cone.Angle * Engine::Mathf::Deg2Rad),
                                         std::sin(cone.Angle * Engine::Mathf::Deg2Rad)),
          radiusSquared(cone.Radius * cone.Radius), halfAngle(cone.ConeAngle / 2.0f) {}

    bool operator()(Engine::Vector2 point) const {
        Engine::Vector2 v = point - center;
        float lengthSquared = v.x * v.x + v.y * v.y;
        if (!(lengthSquared < radiusSquared)) return false;
        // The direction is a unit vector, so |v| x |u| is |v|.
        float length = std::sqrt(lengthSquared);
        if (length < 1e-15f) return halfAngle > 0.0f;
        float cosine = std::clamp((v.x * direction.x + v.y * direction.y) / length, -1.0f, 1.0f);
        return std::acos(cosine) * Engine::Mathf::Rad2Deg < halfAngle;
    }
};

bool Cone::IsInsideArea(Engine::Vector2 point) const {
    return Test(*this)(point);
}

void Cone::PointsInArea(std::span<const Engine::Vector2> points, std::vector<Engine::Vector2>& inside,
                        std::vector<int>& indicies) const {
    Collect(points, inside, indicies, Test(*this));
}

std::vector<Engine::Vector2> Cone::GetCorners() const {
    std::vector<Engine::Vector2> corners;
    if (!(ConeAngle > 0.0f) || _resolution <= 0) return corners;
    const int n = static_cast<int>(std::ceil(ConeAngle * Engine::Mathf::Deg2Rad / (2.0f * Engine::Mathf::PI) *
                                             static_cast<float>(_resolution)));
    corners.reserve(static_cast<size_t>(n) + 2);
    corners.push_back(Center);
    const float first = Angle - ConeAngle / 2.0f;
    const float step = ConeAngle / static_cast<float>(n);
    for (int i = 0; i <= n; ++i) {
        float phi = (first + step * static_cast<float>(i)) * Engine::Mathf::Deg2Rad;
        corners.push_back(Center + Engine::Vector2(std::cos(phi), std::sin(phi)) * Radius);
    }
    return corners;
}

} // namespace Tallowmere::Core
