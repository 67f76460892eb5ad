#include "framework/Core/LevelGroup.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Core {

void LevelGroup::Reflect(Engine::TypeBuilder<LevelGroup>& t) {
    t.Field("Levels", &LevelGroup::Levels);
    t.Field("Skybox", &LevelGroup::Skybox);
}

} // namespace Tallowmere::Core
