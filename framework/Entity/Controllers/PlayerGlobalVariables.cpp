#include "framework/Entity/Controllers/PlayerGlobalVariables.h"

#include "framework/Core/Helpers/DimensionConverter.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Transform.h"

namespace Tallowmere::EntityNamespace {

void PlayerGlobalVariables::Reflect(Engine::TypeBuilder<PlayerGlobalVariables>& t) {
    (void)t;
}

Engine::Vector2 PlayerGlobalVariables::PlayerPos() {
    return Core::DimensionConverter::ConvertToFW2D(PlayerWorldPos);
}

void PlayerGlobalVariables::Awake() {
    _transform = transform();
    PlayerWorldPos = _transform->Position();
}

void PlayerGlobalVariables::Update() {
    if (_transform) PlayerWorldPos = _transform->Position();
}

} // namespace Tallowmere::EntityNamespace
