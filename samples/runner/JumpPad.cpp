#include "samples/runner/JumpPad.h"

#include "framework/Player/PlayerMovement.h"
#include "framework/Player/PlayerStates.h"

#include "engine/content/TypeBuilder.h"
#include "engine/physics/Rigidbody.h"

namespace Tallowmere::Samples::Runner {

void JumpPad::Reflect(Engine::TypeBuilder<JumpPad>& t) {
    t.Field("launchSpeed", &JumpPad::launchSpeed);
}

void JumpPad::Interact() {
    Player::PlayerMovement* movement = Player::PlayerMovement::I.Get();
    if (!movement || !movement->_rb) return;
    Engine::Rigidbody& body = *movement->_rb;
    body.AddForce(Engine::Vector3(0.0f, launchSpeed - body.Velocity().y, 0.0f),
                  Engine::ForceMode::VelocityChange);
    if (Player::PlayerStates* states = Player::PlayerStates::I.Get())
        states->SetCurrentState(Player::States::Fly);
}

} // namespace Tallowmere::Samples::Runner
