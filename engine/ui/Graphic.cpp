#include "engine/ui/Graphic.h"

#include "engine/animation/AnimatedFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Tallowmere::Engine {

void Graphic::Reflect(TypeBuilder<Graphic>& t) {
    AnimatedFields::Field(t, "color", &Graphic::color);
    t.Field("raycastTarget", &Graphic::raycastTarget);
}

Color Graphic::Tint() const {
    // No fade is set, so the target holds; this also keeps the division below away from zero.
    if (m_tintDuration <= 0.0f) return m_tintTo;
    double elapsed = static_cast<double>(Time::UnscaledTime()) - m_tintStart;
    float t = static_cast<float>(std::clamp(elapsed / static_cast<double>(m_tintDuration), 0.0, 1.0));
    return Color::Lerp(m_tintFrom, m_tintTo, t);
}

void Graphic::CrossFadeTint(const Color& target, float duration) {
    if (duration <= 0.0f) {
        m_tintFrom = m_tintTo = target;
        m_tintDuration = 0.0f;
        return;
    }
    if (target == m_tintTo) return; // already heading there
    // Read before the target and start time change, so a fade that interrupts another starts from
    // the colour now showing and does not jump.
    m_tintFrom = Tint();
    m_tintTo = target;
    m_tintStart = static_cast<double>(Time::UnscaledTime());
    m_tintDuration = duration;
}

Color Graphic::DrawnColor() const {
    Color c = color * Tint();
    c.a *= CanvasGroup::EffectAt(gameObject()).alpha;
    return c;
}

RectTransform* Graphic::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const {
    for (const Transform* t = transform(); t; t = t->Parent()) {
        if (auto* canvas = t->gameObject()->GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled())
            return canvas;
    }
    return nullptr;
}

float Graphic::CanvasScale() const {
    Canvas* canvas = GetCanvas();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

} // namespace Tallowmere::Engine
