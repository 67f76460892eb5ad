#pragma once
// One wave of the arena as content writes it: the enemies it brings and where each one appears.
//
//     {"name": "Wave 2", "spawns": [{"enemy": "samples/arena/enemies/runner.json", "position": [3, 5]}]}

#include "framework/Entity/Entity.h"

#include "engine/content/TemplateRef.h"
#include "engine/core/MathTypes.h"

#include <string>
#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Samples {

struct ArenaSpawn {
    Engine::TemplateRef<EntityNamespace::Entity> enemy;
    Engine::Vector2 position{0.0f};

    static void Reflect(Engine::TypeBuilder<ArenaSpawn>& t);
};

struct ArenaWave {
    std::string name;
    std::vector<ArenaSpawn> spawns;

    static void Reflect(Engine::TypeBuilder<ArenaWave>& t);
};

} // namespace Tallowmere::Samples
