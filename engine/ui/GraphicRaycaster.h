#pragma once
// The UI ray caster of a canvas: finds every ray-target graphic of its canvas under a screen point,
// topmost first. It covers the canvas's own elements and those of nested canvases without a ray caster
// of their own. Elements below a canvas group that does not block rays are skipped, as are graphics
// with raycastTarget off. A canvas takes part in pointer events only with a ray caster.
// Owned by the canvas's scene object.

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/ui/RaycastResult.h"

#include <vector>

namespace Tallowmere::Engine {

class Canvas;
class PointerEventData;

class GraphicRaycaster : public Component {
public:
    // Appends the hits, topmost first.
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) const;
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    Canvas* GetCanvas() const;
};

} // namespace Tallowmere::Engine
