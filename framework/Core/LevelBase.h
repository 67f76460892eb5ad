#pragma once

#include "engine/core/Component.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// The component on the root object of every level template; the level manager finds a level by it. The
// game derives its concrete level from it.
class LevelBase : public Engine::Component {
public:
    // Every level is valid; kept as the hook the level manager calls before using a level.
    bool Validate() const { return true; }

    static void Reflect(Engine::TypeBuilder<LevelBase>& t);

protected:
    LevelBase() = default;
};

} // namespace Tallowmere::Core
