#include "game/Game/Flow/Condition.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Game {

void Condition::Reflect(Engine::TypeBuilder<Condition>& t) {
    t.Abstract();
}

} // namespace Tallowmere::Game
