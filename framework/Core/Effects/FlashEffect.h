#pragma once

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// Turns an entity's sprites white for a moment when it is hit, then gives them back their own materials.
// `_matWhite` is a Sprite material that draws white (a "_FlashAmount" of 1). Each listed renderer's own
// material is remembered when the component is created (and, for a renderer listed later, when it first
// flashes), so flashes that overlap still end with the sprites' own materials.
//
//     flash->StartFlash();                    // runs on the flash effect itself
//     StartSequence(flash->Flash());          // or on the caller, which then owns its end
class FlashEffect final : public Engine::Component {
public:
    Engine::Ref<Engine::Material> _matWhite;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _spriteRenderers;
    static constexpr float _flashTime = 0.1f;

    // Every listed renderer draws with _matWhite, then, _flashTime seconds of game time later, with its
    // own material again. Without a white material nothing turns white.
    Engine::Sequence Flash();
    // Flash() as a sequence of this component, which outlives the hit that started it.
    void StartFlash();

    void Awake() override;

    static void Reflect(Engine::TypeBuilder<FlashEffect>& t);

private:
    static Engine::Sequence Run(Engine::Ref<FlashEffect> self);
    void Remember();
    // The listed renderers' own materials, by renderer.
    std::vector<std::pair<Engine::Ref<Engine::SpriteRenderer>, Engine::Ref<Engine::Material>>> m_materials;
};

} // namespace Tallowmere::Core
