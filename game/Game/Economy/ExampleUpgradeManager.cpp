#include "game/Game/Economy/ExampleUpgradeManager.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Game {

void ExampleUpgradeManager::Reflect(Engine::TypeBuilder<ExampleUpgradeManager>& t) {
    t.Field("UpgradeCategories", &ExampleUpgradeManager::UpgradeCategories);
}

} // namespace Tallowmere::Game
