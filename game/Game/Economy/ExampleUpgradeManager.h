#pragma once

#include "framework/UpgradeSystem/UpgradeHolder.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

// A sample holder of upgrade categories with no behaviour, for scenes that show upgrades without the
// game's manager.
class ExampleUpgradeManager : public Engine::Component {
public:
    std::vector<Engine::Ref<UpgradeSystem::UpgradeHolder>> UpgradeCategories;

    static void Reflect(Engine::TypeBuilder<ExampleUpgradeManager>& t);
};

} // namespace Tallowmere::Game
