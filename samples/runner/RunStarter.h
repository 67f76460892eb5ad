#pragma once

#include "engine/core/Component.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Samples::Runner {

// Starts the run from the start screen: a tap that is not on a button, or the space key. (The start
// menu's own button starts it too.) In the runner scene, beside the input manager.
class RunStarter final : public Engine::Component {
public:
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    static void Reflect(Engine::TypeBuilder<RunStarter>& t);

private:
    void TouchDown();

    bool m_subscribed = false;
};

} // namespace Tallowmere::Samples::Runner
