#include "framework/NodeGraph/Map/NodeMapView.h"

#include "framework/NodeGraph/Link.h"
#include "framework/NodeGraph/Map/NodeMapProgress.h"
#include "framework/NodeGraph/UnlockableNode.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/UIText.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Tallowmere::NodeGraph {

namespace {

bool IsOpenOrWon(MapNodeState state) {
    return state != MapNodeState::Locked;
}

} // namespace

void NodeMapView::Reflect(Engine::TypeBuilder<NodeMapView>& t) {
    t.Field("Progress", &NodeMapView::Progress);
    t.Field("unitsPerMapUnit", &NodeMapView::unitsPerMapUnit);
    t.Field("nodeSize", &NodeMapView::nodeSize);
    t.Field("linkDotSpacing", &NodeMapView::linkDotSpacing);
    t.Field("linkDotSize", &NodeMapView::linkDotSize);
    t.Field("labelFontSize", &NodeMapView::labelFontSize);
    t.Field("lockedColor", &NodeMapView::lockedColor);
    t.Field("openColor", &NodeMapView::openColor);
    t.Field("wonColor", &NodeMapView::wonColor);
    t.Field("linkColor", &NodeMapView::linkColor);
    t.Field("lockedLinkColor", &NodeMapView::lockedLinkColor);
    t.Method("Build", &NodeMapView::Build);
    t.Method("Refresh", &NodeMapView::Refresh);
}

void NodeMapView::Start() {
    Build();
}

void NodeMapView::OnDestroy() {
    if (NodeMapProgress* progress = m_subscribedTo.Get())
        progress->OnProgressChanged.RemoveListener(this, &NodeMapView::Refresh);
}

void NodeMapView::Subscribe() {
    NodeMapProgress* progress = Progress.Get();
    if (m_subscribedTo.Get() == progress) return;
    if (NodeMapProgress* old = m_subscribedTo.Get())
        old->OnProgressChanged.RemoveListener(this, &NodeMapView::Refresh);
    m_subscribedTo = progress;
    if (progress) progress->OnProgressChanged.AddListener(this, &NodeMapView::Refresh);
}

Engine::Vector2 NodeMapView::MapPosition(const UnlockableNode& node) const {
    const Engine::Vector3& local = node.transform()->LocalPosition();
    return Engine::Vector2(local.x, local.y) * unitsPerMapUnit;
}

void NodeMapView::Clear() {
    for (const Marker& marker : m_markers)
        if (Engine::UIImage* image = marker.image.Get()) Engine::Object::Destroy(image->gameObject());
    for (const Dot& dot : m_dots)
        if (Engine::UIImage* image = dot.image.Get()) Engine::Object::Destroy(image->gameObject());
    m_markers.clear();
    m_dots.clear();
}

void NodeMapView::Build() {
    Clear();
    Subscribe();
    NodeMapProgress* progress = Progress.Get();
    if (!progress) return;
    static const std::shared_ptr<Engine::Sprite> circle = Engine::UISprites::Circle(128);

    auto onMap = [&](const Node* node) {
        return std::any_of(progress->Nodes.begin(), progress->Nodes.end(),
                           [&](const Engine::Ref<UnlockableNode>& place) { return place.Get() == node; });
    };
    // Paths first, so that the markers draw over their ends. Each link once, however many places list it.
    std::set<const Link*> drawn;
    for (const Engine::Ref<UnlockableNode>& ref : progress->Nodes) {
        UnlockableNode* from = ref.Get();
        if (!from) continue;
        for (const Engine::Ref<Link>& linkRef : from->ConnectedLinks) {
            const Link* link = linkRef.Get();
            if (!link || !drawn.insert(link).second) continue;
            auto* to = dynamic_cast<UnlockableNode*>(link->GetOtherNode(from));
            if (!to || to == from || !onMap(to)) continue;
            const Engine::Vector2 a = MapPosition(*from);
            const Engine::Vector2 b = MapPosition(*to);
            const Engine::Vector2 along = b - a;
            const float length = std::sqrt(along.x * along.x + along.y * along.y);
            // Dots between the rims of the two markers, evenly spread.
            const float open = length - nodeSize;
            const int count =
                linkDotSpacing > 0.0f && open > 0.0f ? static_cast<int>(open / linkDotSpacing) : 0;
            for (int i = 1; i <= count; ++i) {
                const float at =
                    (nodeSize * 0.5f + open * static_cast<float>(i) / static_cast<float>(count + 1)) / length;
                Engine::UIImage* dot =
                    Engine::UIFactory::CreateImage("Path " + from->Name() + "-" + to->Name(), transform(),
                                                   circle, linkColor, Engine::Vector2(linkDotSize));
                dot->raycastTarget = false;
                dot->GetRectTransform()->SetAnchoredPosition(a + along * at);
                m_dots.push_back({dot, from, to});
            }
        }
    }
    for (const Engine::Ref<UnlockableNode>& ref : progress->Nodes) {
        UnlockableNode* node = ref.Get();
        if (!node) continue;
        Engine::UIImage* image = Engine::UIFactory::CreateImage("Place " + node->Name(), transform(), circle,
                                                                lockedColor, Engine::Vector2(nodeSize));
        image->GetRectTransform()->SetAnchoredPosition(MapPosition(*node));
        auto* button = image->gameObject()->AddComponent<Engine::Button>();
        button->targetGraphic = image;
        Engine::Ref<UnlockableNode> chosen(node);
        button->OnClick().AddListener(
            [this, chosen] {
                UnlockableNode* place = chosen.Get();
                NodeMapProgress* map = Progress.Get();
                if (place && map && IsOpenOrWon(map->StateOf(place))) OnNodeChosen.Raise(place);
            },
            this);
        Engine::UIText* label =
            Engine::UIFactory::CreateText("Label", image->transform(), node->Name(), labelFontSize,
                                          Engine::Vector2(nodeSize * 2.4f, nodeSize * 0.5f));
        label->alignment = Engine::TextAnchor::MiddleCenter;
        label->raycastTarget = false;
        label->GetRectTransform()->SetAnchoredPosition(Engine::Vector2(0.0f, -nodeSize * 0.8f));
        m_markers.push_back({node, image, label, button});
    }
    Refresh();
}

void NodeMapView::Refresh() {
    NodeMapProgress* progress = Progress.Get();
    if (!progress) return;
    for (const Marker& marker : m_markers) {
        UnlockableNode* node = marker.node.Get();
        Engine::UIImage* image = marker.image.Get();
        if (!node || !image) continue;
        const MapNodeState state = progress->StateOf(node);
        image->color = ColorOf(state);
        if (Engine::Button* button = marker.button.Get()) button->SetInteractable(IsOpenOrWon(state));
        if (Engine::UIText* label = marker.label.Get())
            label->text = state == MapNodeState::Won ? node->Name() + " \u2713" : node->Name();
    }
    for (const Dot& dot : m_dots) {
        Engine::UIImage* image = dot.image.Get();
        if (!image) continue;
        const bool walkable =
            IsOpenOrWon(progress->StateOf(dot.from.Get())) && IsOpenOrWon(progress->StateOf(dot.to.Get()));
        image->color = walkable ? linkColor : lockedLinkColor;
    }
}

Engine::Color NodeMapView::ColorOf(MapNodeState state) const {
    switch (state) {
    case MapNodeState::Locked:
        return lockedColor;
    case MapNodeState::Open:
        return openColor;
    case MapNodeState::Won:
        return wonColor;
    }
    return lockedColor;
}

Engine::UIImage* NodeMapView::MarkerOf(const UnlockableNode* node) const {
    for (const Marker& marker : m_markers)
        if (marker.node.Get() == node) return marker.image.Get();
    return nullptr;
}

Engine::UIText* NodeMapView::LabelOf(const UnlockableNode* node) const {
    for (const Marker& marker : m_markers)
        if (marker.node.Get() == node) return marker.label.Get();
    return nullptr;
}

} // namespace Tallowmere::NodeGraph
