#include "game/Game/Hammer/PlayerGlobalVariables.h"

#include "framework/Core/Helpers/DimensionConverter.h"

#include "engine/core/Transform.h"

namespace Tallowmere::Game {

Engine::Vector2 PlayerGlobalVariables::PlayerPos() {
    return Core::DimensionConverter::ConvertToFW2D(PlayerWorldPos);
}

void PlayerGlobalVariables::Awake() {
    _transform = transform();
}

void PlayerGlobalVariables::Update() {
    if (_transform) PlayerWorldPos = _transform->Position();
}

} // namespace Tallowmere::Game
