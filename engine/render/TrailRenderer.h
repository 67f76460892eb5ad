#pragma once
// Leaves a fading ribbon behind a moving object: while `emitting`, a point is added whenever the object
// has moved minVertexDistance from the last one; each point lives `time` seconds (scaled time). Width
// and colour go from the head (start) to the tail (end) by the points' age. The scene renderer
// advances it every frame (also headless), so its points are readable state for tests.

#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

class TrailRenderer final : public Renderer {
public:
    struct Point {
        Vector3 position{0.0f};
        float age = 0.0f;
    };

    TrailRenderer() : Renderer(RendererKind::Trail) { castShadows = false; }

    float time = 0.5f;
    float startWidth = 0.25f;
    float endWidth = 0.0f;
    Color startColor = Color::White();
    Color endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
    float minVertexDistance = 0.1f;
    bool emitting = true;
    bool useUnscaledTime = false;

    // Removes every point.
    void Clear() { m_points.clear(); }
    // Points left behind, from the oldest (tail) to the newest. While emitting, the ribbon also reaches
    // from the newest point to the object's current position.
    const std::vector<Point>& Points() const { return m_points; }
    int PositionCount() const { return static_cast<int>(m_points.size()); }
    Vector3 GetPosition(int index) const;
    // Width and colour at a point of the given age.
    float WidthAt(float age) const;
    Color ColorAt(float age) const;

    void Simulate(float deltaTime);
    Engine::Bounds Bounds() const override;
    void OnEnable() override;

    static void Reflect(TypeBuilder<TrailRenderer>& t);

private:
    std::vector<Point> m_points;
};

} // namespace Tallowmere::Engine
