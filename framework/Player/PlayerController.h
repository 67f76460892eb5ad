#pragma once

#include "framework/Core/Singleton.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Player {

// Marks the runner's object and makes it reachable as PlayerController::I; it has no behaviour of its
// own. One of the runner's five components.
class PlayerController final : public Core::Singleton<PlayerController> {
public:
    static void Reflect(Engine::TypeBuilder<PlayerController>& t);
};

} // namespace Tallowmere::Player
