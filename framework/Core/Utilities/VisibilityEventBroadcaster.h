#pragma once

#include "engine/content/EventList.h"
#include "engine/core/Component.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// Forwards the became-visible and became-invisible notifications of its object's renderer (seen by any
// enabled camera, tested once a frame, headless too) to authored event lists: start an idle animation
// when an enemy comes into view, pause a far-away effect. Nothing is raised while the object is inactive
// in the hierarchy or the application is quitting.
class VisibilityEventBroadcaster final : public Engine::Component {
public:
    Engine::EventList<> OnBecomeVisible;
    Engine::EventList<> OnBecomeInvisible;

    void OnBecameVisible() override;
    void OnBecameInvisible() override;

    static void Reflect(Engine::TypeBuilder<VisibilityEventBroadcaster>& t);
};

} // namespace Tallowmere::Core
