#include "engine/ui/CanvasGroup.h"

#include "engine/animation/AnimatedFields.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Tallowmere::Engine {

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
    AnimatedFields::Property(t, "alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
    t.Field("interactable", &CanvasGroup::interactable);
    t.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    t.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    t.Method("SetAlpha", &CanvasGroup::SetAlpha);
}

void CanvasGroup::SetAlpha(float alpha) {
    // std::clamp would hand a NaN back, and it would spread through the product in EffectAt.
    m_alpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
}

CanvasGroup::Effect CanvasGroup::EffectAt(const GameObject* object) {
    Effect effect;
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->Parent()) {
        bool stop = false;
        for (const auto& component : t->gameObject()->Components()) {
            auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (!group || !group->IsActiveAndEnabled()) continue;
            effect.alpha *= group->Alpha();
            effect.interactable = effect.interactable && group->interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
            // Ends the climb only after this object's other groups are counted; 0.5 here under 0.8
            // gives 0.4, or 0.5 with the flag.
            if (group->ignoreParentGroups) stop = true;
        }
        if (stop) break;
    }
    return effect;
}

} // namespace Tallowmere::Engine
