#pragma once

#include "engine/core/Component.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/SpriteRenderer.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// Draws a cone-shaped sprite (a skill's reach shown on the ground): its sprite renderer, with a
// RadialCone material, is cut to a cone of `angle` degrees centred on the sprite's +x through the
// material properties "_Angle", "_Arc1" and "_Arc2". Sits on the sprite's object.
//
//     cone->SetCone(area->ConeAngle);
class RadialCone final : public Engine::Component {
public:
    // The sprite renderer shaped; the one on this object when not set.
    Engine::Ref<Engine::SpriteRenderer> _renderer;

    // "_Angle" = 180, "_Arc1" = "_Arc2" = 180 - angle / 2, through this component's property block,
    // which replaces the renderer's. Nothing without a sprite renderer.
    void SetCone(float angle);
    const Engine::MaterialPropertyBlock& PropertyBlock() const { return m_block; }

    void Awake() override;

    static void Reflect(Engine::TypeBuilder<RadialCone>& t);

private:
    Engine::MaterialPropertyBlock m_block;
};

} // namespace Tallowmere::Core
