#pragma once
// What one place of the arena map fights, as content writes it beside the game: the place (by its object
// name on the map), the experience a win there earns, and its own waves; a place with no waves of its
// own fights the game's waves. Places the game lists no fight for earn the game's experience.
//
//     {"place": "Bridge", "experience": 150, "waves": [{"name": "Archers on the bridge", "spawns": [...]}]}

#include "samples/arena/ArenaWave.h"

#include <string>
#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Samples {

struct ArenaFight {
    std::string place;
    int experience = 100;
    std::vector<ArenaWave> waves;

    static void Reflect(Engine::TypeBuilder<ArenaFight>& t);
};

} // namespace Tallowmere::Samples
