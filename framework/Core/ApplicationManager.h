#pragma once

#include "engine/core/Component.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// Sets the application's frame pacing at creation: vertical sync off, then the target frame rate. A plain
// component of the main scene.
class ApplicationManager final : public Engine::Component {
public:
    int _targetFrameRate = 60;

    void Awake() override;

    static void Reflect(Engine::TypeBuilder<ApplicationManager>& t);
};

} // namespace Tallowmere::Core
