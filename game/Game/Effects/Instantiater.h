#pragma once

#include "engine/content/TemplateRef.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

// Spawns a copy of its template at its own position when an authored event asks, under the given
// parent or else under the level it lies in (so that the copy goes with that level, also when it spawns
// during a level change's fade-out), and can remove itself afterwards.
class Instantiater final : public Engine::Component {
public:
    Engine::TemplateRef<> _template;
    // Optional; the level the instantiater lies in when absent (the level being played for one outside
    // every level).
    Engine::Ref<Engine::Transform> _parentTransform;
    bool _destroyAfterwards = false;
    // Seconds of game time after the spawn before this object is destroyed.
    float _destroyAfterSeconds = 0.0f;

    // Nothing without a template.
    void Instantiate();

    static void Reflect(Engine::TypeBuilder<Instantiater>& t);
};

} // namespace Tallowmere::Game
