#pragma once
// One element hit by a UI ray cast. Results are sorted topmost first; `depth` is the element's place
// in the draw order of all canvases (higher is drawn later, on top).

#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace Tallowmere::Engine {

class Graphic;
class GraphicRaycaster;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<GraphicRaycaster> module;
    Vector2 screenPosition{0.0f};
    int depth = -1;
    int sortOrder = 0;

    bool IsValid() const { return static_cast<bool>(gameObject); }
};

} // namespace Tallowmere::Engine
