#pragma once
// Draws a map of unlockable nodes on a UI screen: a round marker per place, with its name, at the
// place's authored map position, and dotted paths along the links between places. Locked, open and won
// places are told apart by colour (and won ones by a tick in the label); the markers of open and won
// places are buttons that raise OnNodeChosen. Lives on a UI element (a RectTransform under a canvas),
// builds its markers as children when it starts and recolours them whenever its progress changes.
//
//   view->Progress = progress;                                   // or authored
//   view->OnNodeChosen.Add([&](UnlockableNode* place) { StartArena(place); });
//
// A place's map position is its object's local position (x, y) times unitsPerMapUnit reference units,
// from the view's centre.

#include "framework/NodeGraph/Map/MapNodeState.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"

#include <vector>

namespace Tallowmere::Engine {
class Button;
class UIImage;
class UIText;
} // namespace Tallowmere::Engine

namespace Tallowmere::NodeGraph {

class NodeMapProgress;
class UnlockableNode;

class NodeMapView : public Engine::Component {
public:
    Engine::Ref<NodeMapProgress> Progress;
    float unitsPerMapUnit = 120.0f;
    float nodeSize = 110.0f;
    float linkDotSpacing = 36.0f;
    float linkDotSize = 14.0f;
    int labelFontSize = 28;
    Engine::Color lockedColor{0.36f, 0.38f, 0.44f, 1.0f};
    Engine::Color openColor{1.0f, 0.82f, 0.28f, 1.0f};
    Engine::Color wonColor{0.34f, 0.80f, 0.45f, 1.0f};
    // Paths between two places that are open or won, and the others.
    Engine::Color linkColor{0.92f, 0.92f, 0.96f, 0.9f};
    Engine::Color lockedLinkColor{0.5f, 0.52f, 0.58f, 0.45f};

    // A marker of an open or won place was pressed.
    Engine::Event<UnlockableNode*> OnNodeChosen;

    void Start() override;
    void OnDestroy() override;

    // Makes the markers and paths afresh (after the map's places changed), then Refresh.
    void Build();
    // Colours, labels and buttons after the progress.
    void Refresh();

    Engine::Color ColorOf(MapNodeState state) const;
    // The marker of a place, once built (nullptr otherwise).
    Engine::UIImage* MarkerOf(const UnlockableNode* node) const;
    Engine::UIText* LabelOf(const UnlockableNode* node) const;
    // Number of dots drawn for the paths.
    int PathDotCount() const { return static_cast<int>(m_dots.size()); }

    static void Reflect(Engine::TypeBuilder<NodeMapView>& t);

private:
    struct Marker {
        Engine::Ref<UnlockableNode> node;
        Engine::Ref<Engine::UIImage> image;
        Engine::Ref<Engine::UIText> label;
        Engine::Ref<Engine::Button> button;
    };
    struct Dot {
        Engine::Ref<Engine::UIImage> image;
        Engine::Ref<UnlockableNode> from;
        Engine::Ref<UnlockableNode> to;
    };

    Engine::Vector2 MapPosition(const UnlockableNode& node) const;
    void Clear();
    void Subscribe();

    std::vector<Marker> m_markers;
    std::vector<Dot> m_dots;
    Engine::Ref<NodeMapProgress> m_subscribedTo;
};

} // namespace Tallowmere::NodeGraph
