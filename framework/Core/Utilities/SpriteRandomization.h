#pragma once

#include "engine/animation/AssetPtr.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <memory>
#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// Gives a sprite renderer one of several looks (grass tufts, rocks, debris) chosen uniformly with the
// engine's random generator: when the object starts and on every RandomizeSprites().
class SpriteRandomization final : public Engine::Component {
public:
    std::vector<Engine::AssetPtr<Engine::Sprite>> _sprites;
    // The renderer shown; the sprite renderer on this object when not set.
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;

    // Shows a uniformly chosen entry of _sprites. With no sprites, or no renderer, nothing changes and
    // a warning is logged.
    void RandomizeSprites();

    void Awake() override;
    void Start() override;

    static void Reflect(Engine::TypeBuilder<SpriteRandomization>& t);
};

} // namespace Tallowmere::Core
