/*
 * Reduces what the components of one object report to a single size per axis. The three size
 * queries each pass a reader to Property, which picks the winning value, while IgnoresLayout scans
 * the same components for one that opts out.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"

#include <algorithm>

namespace Tallowmere::Engine {

namespace {

template <class Read>
float Property(const GameObject* object, Read read, float fallback) {
    if (!object) return fallback;
    float value = fallback;
    int bestPriority = INT32_MIN;
    for (const auto& component : object->Components()) {
        auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        if (!element || !component->IsActiveAndEnabled()) continue;
        float v = read(*element);
        // Skipped before priorities are compared, so a priority 1 element answering -1 leaves a
        // priority 0 answer of 80 standing.
        if (v < 0.0f) continue;
        int priority = element->LayoutPriority();
        if (priority > bestPriority) {
            bestPriority = priority;
            value = v;
        } else if (priority == bestPriority) {
            value = std::max(value, v);
        }
    }
    return value;
}

} // namespace

float LayoutUtility::MinSize(const GameObject* object, int axis) {
    return Property(
        object, [axis](const ILayoutElement& e) { return e.MinSize(axis); }, 0.0f);
}

float LayoutUtility::PreferredSize(const GameObject* object, int axis) {
    float preferred = Property(
        object, [axis](const ILayoutElement& e) { return e.PreferredSize(axis); }, 0.0f);
    // The two sizes can come from different components, so a preferred 60 may meet a minimum of
    // 100; the result is then 100. The layout group's blend from minimum to preferred counts on
    // this order.
    return std::max(MinSize(object, axis), preferred);
}

float LayoutUtility::FlexibleSize(const GameObject* object, int axis) {
    return Property(
        object, [axis](const ILayoutElement& e) { return e.FlexibleSize(axis); }, 0.0f);
}

bool LayoutUtility::IgnoresLayout(const GameObject* object) {
    // A null object counts as ignored, so no caller tries to lay it out.
    if (!object) return true;
    for (const auto& component : object->Components()) {
        auto* element = dynamic_cast<const LayoutElement*>(component.get());
        if (element && element->IsActiveAndEnabled() && element->ignoreLayout) return true;
    }
    return false;
}

} // namespace Tallowmere::Engine
