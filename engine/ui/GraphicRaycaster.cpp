/*
 * Hands ray casts for one canvas to the world's UISystem, passing itself along as the ray caster
 * concerned.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UISystem.h"

namespace Tallowmere::Engine {

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    World* world = gameObject() ? gameObject()->GetWorld() : nullptr;
    // Outside a world or while inactive this adds nothing and leaves the entries already in
    // `results` as they are.
    if (!world || !IsActiveAndEnabled()) return;
    world->GetOrAddModule<UISystem>()->Raycast(screenPoint, this, results);
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    Raycast(eventData.position, results);
}

Canvas* GraphicRaycaster::GetCanvas() const {
    return GetComponent<Canvas>();
}

} // namespace Tallowmere::Engine
