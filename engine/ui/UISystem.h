#pragma once
// The world's UI: the canvases, their layout, ray casts and the overlay draw list. Owned by the world
// (a module, added by the first canvas that is enabled). Once a frame, at the drawing step, and before
// every UI ray cast it runs a layout pass: root canvases are fitted to the screen, every element is
// re-anchored to its parent's rectangle, layout groups arrange their children (parents first), and the
// flat draw order of all canvases is rebuilt (root canvases by sort order, each in hierarchy order).
// It gives the world's SceneRenderer an overlay provider, so the renderer draws the UI after the scene
// in presented frames. Headless runs get the same layout, ray casts and events; nothing is drawn.

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/core/WorldModule.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/RaycastResult.h"

#include <vector>

namespace Tallowmere::Engine {

class Canvas;
class GameObject;
class Graphic;
class GraphicRaycaster;
class RectTransform;
class Selectable;
class World;

class UISystem final : public WorldModule {
public:
    // One element in draw order, as the last layout pass found it.
    struct Node {
        GameObject* object = nullptr;
        RectTransform* rect = nullptr;
        Graphic* graphic = nullptr;
        Canvas* rootCanvas = nullptr;
        // The ray caster whose casts see this element (null: none).
        GraphicRaycaster* raycaster = nullptr;
        float alpha = 1.0f;
        bool blocksRaycasts = true;
        bool interactable = true;
        float scale = 1.0f;
    };

    explicit UISystem(World& world);

    // The module of the current world (added when missing); null without a world.
    static UISystem* Current();

    void RegisterCanvas(Canvas* canvas);
    void UnregisterCanvas(Canvas* canvas);

    void UpdateLayout();
    // Elements in draw order, from the last layout pass; valid until the next pass.
    const std::vector<Node>& Nodes() const { return m_nodes; }

    // Every ray target under the screen point, topmost first, appended to `results`: those seen by
    // `raycaster`, or by any ray caster when it is null.
    void Raycast(Vector2 screenPoint, const GraphicRaycaster* raycaster, std::vector<RaycastResult>& results);

    // Runs a layout pass and appends every canvas's triangles to the list, back to front (the overlay
    // provider; callable on its own).
    void BuildDrawList(DrawList2D& list);

    void Present(World& world, bool present) override;
    void Shutdown(World& world) override;

private:
    struct WalkState {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
        GraphicRaycaster* raycaster = nullptr;
    };
    void Walk(GameObject* object, WalkState state, Canvas* root, float scale);

    World& m_world;
    std::vector<Ref<Canvas>> m_canvases;
    std::vector<Canvas*> m_roots;
    std::vector<Node> m_nodes;
    std::vector<Selectable*> m_selectables;
    int m_overlayId = 0;
    bool m_inLayout = false;
};

} // namespace Tallowmere::Engine
