#include "samples/arena/ArenaFade.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace Tallowmere::Samples {

void ArenaFade::Reflect(Engine::TypeBuilder<ArenaFade>& t) {
    t.Field("seconds", &ArenaFade::seconds);
}

void ArenaFade::Start() {
    for (Engine::SpriteRenderer* sprite : GetComponentsInChildren<Engine::SpriteRenderer>(true))
        m_sprites.push_back({sprite, sprite->color.a});
    Engine::Object::Destroy(gameObject(), std::max(seconds, 0.0f));
}

void ArenaFade::Update() {
    m_age += Engine::Time::DeltaTime();
    const float left = seconds > 0.0f ? std::clamp(1.0f - m_age / seconds, 0.0f, 1.0f) : 0.0f;
    for (Faded& faded : m_sprites)
        if (faded.renderer) faded.renderer->color.a = faded.alpha * left;
}

} // namespace Tallowmere::Samples
