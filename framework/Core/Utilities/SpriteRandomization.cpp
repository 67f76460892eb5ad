#include "framework/Core/Utilities/SpriteRandomization.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Tallowmere::Core {

void SpriteRandomization::Reflect(Engine::TypeBuilder<SpriteRandomization>& t) {
    t.Field("_sprites", &SpriteRandomization::_sprites);
    t.Field("_spriteRenderer", &SpriteRandomization::_spriteRenderer);
    t.Method("RandomizeSprites", &SpriteRandomization::RandomizeSprites);
}

void SpriteRandomization::Awake() {
    if (!_spriteRenderer) _spriteRenderer = GetComponent<Engine::SpriteRenderer>();
}

void SpriteRandomization::Start() {
    RandomizeSprites();
}

void SpriteRandomization::RandomizeSprites() {
    Engine::SpriteRenderer* renderer = _spriteRenderer.Get();
    if (!renderer || _sprites.empty()) {
        Engine::Log::Warning("SpriteRandomization: " + gameObject()->Name() +
                             (renderer ? " has no sprites to choose from" : " has no sprite renderer"));
        return;
    }
    // The count is passed as the upper bound, so Range must exclude it: three sprites allow 0, 1
    // or 2.
    int index = Engine::Random::Range(0, static_cast<int>(_sprites.size()));
    // A raw pointer is passed on; the shared_ptr in _sprites keeps its share of the ownership.
    renderer->sprite = _sprites[static_cast<size_t>(index)].get();
}

} // namespace Tallowmere::Core
