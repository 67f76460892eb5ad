#pragma once
// The keyboard of the player: 1, 2 and 3 swap to that skill set (the highest of the keys pressed
// together); W, A, S and D move the player (diagonals normalised, at the entity's
// movement speed) and turn its feet; no key, or keys that cancel out, leave the player and its feet
// animation as they were. Sits beside PlayerControllerOstrand on the player's object.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::EntityNamespace {

class PlayerAnimation;
class PlayerControllerOstrand;

class PlayerInputsOstrand : public Engine::Component {
public:
    void Awake() override;
    void Update() override;

    static void Reflect(Engine::TypeBuilder<PlayerInputsOstrand>& t);

private:
    Engine::Ref<PlayerControllerOstrand> _playerControllerOstrand;
    Engine::Ref<PlayerAnimation> _playerAnimations;
};

} // namespace Tallowmere::EntityNamespace
