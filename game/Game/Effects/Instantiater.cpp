#include "game/Game/Effects/Instantiater.h"

#include "game/Game/Flow/LevelContext.h"

#include "engine/content/Instantiate.h"
#include "engine/core/GameObject.h"

namespace Tallowmere::Game {

using namespace Engine;

void Instantiater::Instantiate() {
    if (!_template.IsSet()) return;
    Transform* parent = _parentTransform ? _parentTransform.Get() : LevelContext::ActiveLevelObject();
    GameObject* copy = Engine::Instantiate(_template, parent);
    if (copy) copy->transform()->SetPosition(transform()->Position());
    if (_destroyAfterwards) Object::Destroy(gameObject(), _destroyAfterSeconds);
}

} // namespace Tallowmere::Game
