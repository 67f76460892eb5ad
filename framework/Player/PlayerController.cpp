#include "framework/Player/PlayerController.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Player {

void PlayerController::Reflect(Engine::TypeBuilder<PlayerController>&) {}

} // namespace Tallowmere::Player
