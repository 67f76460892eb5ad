#include "samples/arena/ArenaFight.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Samples {

void ArenaFight::Reflect(Engine::TypeBuilder<ArenaFight>& t) {
    t.Field("place", &ArenaFight::place);
    t.Field("experience", &ArenaFight::experience);
    t.Field("waves", &ArenaFight::waves);
}

} // namespace Tallowmere::Samples
