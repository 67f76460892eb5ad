#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::CameraSystem {

class MotionController;

// Development sample: each Next() blends the motion controller on this object to the next method of
// motionIdentifiers (wrapping; the first call goes to the second entry) with the transition
// "LinearTransition".
class DebugTransition final : public Engine::Component {
public:
    std::vector<std::string> motionIdentifiers{"Tail", "Rotate"};

    void Awake() override;
    void Next();

    static void Reflect(Engine::TypeBuilder<DebugTransition>& t);

private:
    Engine::Ref<MotionController> m_controller;
    int m_index = 0;
};

} // namespace Tallowmere::CameraSystem
