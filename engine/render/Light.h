#pragma once
// A directional light (like the sun): it shines along its object's forward axis (+z) with a colour
// and an intensity, and may cast shadows through a shadow map. The scene uses the brightest enabled
// directional light; ambient light comes from RenderSettings.

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

enum class LightType { Directional };
enum class LightShadows { None, Hard, Soft };

class Light final : public Component {
public:
    LightType type = LightType::Directional;
    Color color{1.0f, 0.96f, 0.9f};
    float intensity = 1.0f;
    LightShadows shadows = LightShadows::Soft;
    // 0 (no darkening) to 1 (only ambient light in shadow).
    float shadowStrength = 0.75f;
    // Offsets the depth compared in the shadow map against acne, in shadow texels.
    float shadowBias = 1.5f;

    // The direction the light travels, in world space.
    Vector3 Direction() const;

    void OnEnable() override;
    void OnDisable() override;
    ~Light() override;

    static void Reflect(TypeBuilder<Light>& t);

private:
    friend class SceneRenderer;
    class SceneRenderer* m_system = nullptr;
};

} // namespace Tallowmere::Engine
