#include "framework/Core/LevelBase.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::Core {

void LevelBase::Reflect(Engine::TypeBuilder<LevelBase>& t) {
    t.Abstract();
}

} // namespace Tallowmere::Core
