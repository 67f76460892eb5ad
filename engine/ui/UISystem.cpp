/*
 * Keeps one flat list of UI elements in draw order and answers both drawing and ray casts from it.
 * UpdateLayout rebuilds the list: it picks the live root canvases, sorts them, and lets Walk
 * descend each hierarchy, passing inherited alpha, flags and ray caster down as it places
 * rectangles. BuildDrawList reads the list forwards and Raycast backwards, each after a fresh
 * pass. The nodes hold raw pointers, so they are good only until the hierarchy changes or the next
 * pass starts.
 */
#include "engine/ui/UISystem.h"

#include "engine/core/ComponentCast.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <algorithm>

namespace Tallowmere::Engine {

// The provider captures this, so the registration must not outlive the module; Shutdown uses the
// stored id to take it back.
UISystem::UISystem(World& world) : m_world(world) {
    m_overlayId =
        SceneRenderer::Of(world).AddOverlayProvider([this](DrawList2D& list) { BuildDrawList(list); });
}

UISystem* UISystem::Current() {
    World* world = World::Current();
    return world ? world->GetOrAddModule<UISystem>() : nullptr;
}

void UISystem::RegisterCanvas(Canvas* canvas) {
    if (!canvas) return;
    // A canvas listed twice would be walked twice, which would draw its elements twice and report
    // each hit twice.
    for (const auto& c : m_canvases)
        if (c.Get() == canvas) return;
    m_canvases.emplace_back(canvas);
}

void UISystem::UnregisterCanvas(Canvas* canvas) {
    // References whose canvas is already gone are dropped in the same sweep.
    std::erase_if(m_canvases, [canvas](const Ref<Canvas>& c) { return !c || c.Get() == canvas; });
}

void UISystem::UpdateLayout() {
    // Layout runs no game code, but a handler may ask for a ray cast while one is building.
    if (m_inLayout) return;
    m_inLayout = true;
    std::erase_if(m_canvases, [](const Ref<Canvas>& c) { return !c; });
    // The raw root pointers are refilled on each pass from references just checked to be alive.
    m_roots.clear();
    for (const auto& c : m_canvases) {
        Canvas* canvas = c.Get();
        if (canvas->IsActiveAndEnabled() && !canvas->IsDestroyRequested() && canvas->IsRootCanvas())
            m_roots.push_back(canvas);
    }
    // The sort is stable, so canvases with equal sortOrder stay in registration order: A(1), B(0),
    // C(0) becomes B, C, A, with A on top.
    std::stable_sort(m_roots.begin(), m_roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    m_nodes.clear();
    m_selectables.clear();
    for (Canvas* root : m_roots) {
        // Fitting comes first because the walk anchors the children to the root's rectangle and
        // passes its scale factor down.
        root->FitToScreen();
        WalkState state;
        // Groups above a canvas still count (a canvas may sit inside a faded hierarchy).
        CanvasGroup::Effect above = CanvasGroup::EffectAt(
            root->transform()->Parent() ? root->transform()->Parent()->gameObject() : nullptr);
        state.alpha = above.alpha;
        state.interactable = above.interactable;
        state.blocksRaycasts = above.blocksRaycasts;
        Walk(root->gameObject(), state, root, root->ScaleFactor());
    }
    m_inLayout = false;
    // Selectables are only collected during the walk and refreshed once the node list is complete
    // and the layout flag is cleared.
    for (Selectable* selectable : m_selectables)
        selectable->RefreshState();
}

// Visits the hierarchy depth first. The state is passed by value, so a group affects its own
// subtree and not its siblings: under a parent at alpha 0.5, a child group at 0.5 gives its
// subtree 0.25 while the next child still gets 0.5. An inactive object ends the descent, so its
// whole subtree gets no nodes.
void UISystem::Walk(GameObject* object, WalkState state, Canvas* root, float scale) {
    if (!object->IsActiveInHierarchy() || object->IsDestroyRequested()) return;
    Node node;
    node.object = object;
    node.rootCanvas = root;
    node.scale = scale;
    Canvas* canvas = nullptr;
    GraphicRaycaster* raycaster = nullptr;
    HorizontalOrVerticalLayoutGroup* group = nullptr;
    for (const auto& component : object->Components()) {
        Component* c = component.get();
        if (!c->IsAlive() || c->IsDestroyRequested()) continue;
        // Taken before the enabled test below, because an element needs its rectangle whether or
        // not that component counts as enabled.
        if (auto* rect = ComponentCast<RectTransform>(c)) {
            if (!node.rect) node.rect = rect;
            continue;
        }
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* g = ComponentCast<CanvasGroup>(c)) {
            // Drops the inherited alpha and flags but keeps the ray caster, which belongs to the
            // canvas and not to the groups. The group's own values are then applied to the fresh
            // state.
            if (g->ignoreParentGroups) state = WalkState{1.0f, true, true, state.raycaster};
            state.alpha *= g->Alpha();
            state.interactable = state.interactable && g->interactable;
            state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
        } else if (auto* graphic = ComponentCast<Graphic>(c)) {
            if (!node.graphic) node.graphic = graphic;
        } else if (auto* cv = ComponentCast<Canvas>(c)) {
            canvas = cv;
        } else if (auto* rc = ComponentCast<GraphicRaycaster>(c)) {
            raycaster = rc;
        } else if (auto* lg = ComponentCast<HorizontalOrVerticalLayoutGroup>(c)) {
            if (!group) group = lg;
        } else if (auto* s = ComponentCast<Selectable>(c)) {
            m_selectables.push_back(s);
        }
    }
    // Decided after the loop, since the two components may come in either order. A nested canvas
    // without its own ray caster stays with the inherited one; a ray caster without an enabled
    // canvas on the same object is ignored.
    if (canvas && raycaster) state.raycaster = raycaster;
    if (node.rect && !node.rect->IsDrivenByCanvas()) node.rect->Reanchor();
    node.alpha = state.alpha;
    node.interactable = state.interactable;
    node.blocksRaycasts = state.blocksRaycasts;
    node.raycaster = state.raycaster;
    // Added before the children, so a parent is drawn beneath them and they win ray casts over it.
    m_nodes.push_back(node);
    // Children are arranged before they are walked, so that grandchildren anchor to the arranged
    // rectangles.
    if (group && node.rect) group->Arrange();
    // Layout runs no game code, so the child list cannot change under the walk.
    for (Transform* child : object->transform()->Children())
        Walk(child->gameObject(), state, root, scale);
}

void UISystem::Raycast(Vector2 screenPoint, const GraphicRaycaster* raycaster,
                       std::vector<RaycastResult>& results) {
    UpdateLayout();
    // Runs from the last drawn element to the first, so the topmost hit comes first. The decrement
    // inside the test keeps the unsigned index from wrapping: three nodes give 2, 1, 0 and an
    // empty list gives nothing.
    for (size_t i = m_nodes.size(); i-- > 0;) {
        const Node& node = m_nodes[i];
        if (!node.graphic || !node.rect || !node.blocksRaycasts || !node.raycaster) continue;
        if (raycaster && node.raycaster != raycaster) continue;
        Graphic* graphic = node.graphic;
        if (!graphic->raycastTarget || !graphic->IsActiveAndEnabled()) continue;
        Vector2 local;
        if (!node.rect->ScreenPointToLocal(screenPoint, local) || !node.rect->Rect().Contains(local))
            continue;
        // The graphic's own test runs last, only for points already inside its rectangle.
        if (!graphic->HitTest(local)) continue;
        RaycastResult hit;
        hit.gameObject = node.object;
        hit.graphic = graphic;
        hit.module = node.raycaster;
        hit.screenPosition = screenPoint;
        // The index runs across all root canvases, so depths from different canvases compare
        // directly: higher is nearer the viewer.
        hit.depth = static_cast<int>(i);
        hit.sortOrder = node.rootCanvas ? node.rootCanvas->sortOrder : 0;
        results.push_back(std::move(hit));
    }
}

void UISystem::BuildDrawList(DrawList2D& list) {
    // Font atlases are trimmed by the scene renderer before the frame's world text and this list are
    // built (Font::TrimAtlases), never here: the scene's glyph quads of this frame share the atlas.
    UpdateLayout();
    UIDrawContext context;
    context.list = &list;
    for (const Node& node : m_nodes) {
        Graphic* graphic = node.graphic;
        // Raycast has no such alpha test: a fully faded element is not drawn but still takes hits
        // unless blocksRaycasts is off.
        if (!graphic || !graphic->IsActiveAndEnabled() || node.alpha <= 0.0f) continue;
        context.localToScreen = node.object->transform()->LocalToWorldMatrix();
        context.groupAlpha = node.alpha;
        context.canvasScale = node.scale;
        graphic->SafeCall("Draw", [&] { graphic->Draw(context); });
    }
}

void UISystem::Present(World& world, bool present) {
    (void)world;
    (void)present; // drawing happens in the renderer's call of the overlay provider
    // Runs whatever the present flag says, so layout also stays current in frames that draw
    // nothing.
    UpdateLayout();
}

void UISystem::Shutdown(World& world) {
    // The renderer may already be gone, so it is looked up and not added; an id of 0 means no
    // provider is registered.
    if (auto* renderer = world.GetModule<SceneRenderer>(); renderer && m_overlayId)
        renderer->RemoveOverlayProvider(m_overlayId);
    m_overlayId = 0;
    m_canvases.clear();
    m_roots.clear();
    m_nodes.clear();
    m_selectables.clear();
}

} // namespace Tallowmere::Engine
