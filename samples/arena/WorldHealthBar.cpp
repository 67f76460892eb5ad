#include "samples/arena/WorldHealthBar.h"

#include "framework/Entity/Entity.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Tallowmere::Samples {

void WorldHealthBar::Reflect(Engine::TypeBuilder<WorldHealthBar>& t) {
    t.Field("entity", &WorldHealthBar::entity);
    t.Field("fill", &WorldHealthBar::fill);
    t.Field("width", &WorldHealthBar::width);
}

void WorldHealthBar::Start() {
    if (!entity) return;
    entity->EntityData.OnHealthChanged.AddListener([this](float health) { Show(health); }, this);
    Show(entity->EntityData.Health());
}

void WorldHealthBar::Show(float health) {
    (void)health;
    if (!fill || !entity) return;
    const float ratio = std::clamp(entity->EntityData.HealthRatio(), 0.0f, 1.0f);
    Engine::Vector3 scale = fill->LocalScale();
    scale.x = ratio;
    fill->SetLocalScale(scale);
    Engine::Vector3 p = fill->LocalPosition();
    p.x = -0.5f * width * (1.0f - ratio); // shrinks towards the left end
    fill->SetLocalPosition(p);
}

} // namespace Tallowmere::Samples
