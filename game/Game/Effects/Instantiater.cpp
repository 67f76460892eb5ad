#include "game/Game/Effects/Instantiater.h"

#include "game/Game/Flow/LevelScope.h"

#include "engine/content/Instantiate.h"
#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"

namespace Tallowmere::Game {

void Instantiater::Reflect(Engine::TypeBuilder<Instantiater>& t) {
    t.Field("_template", &Instantiater::_template);
    t.Field("_parentTransform", &Instantiater::_parentTransform);
    t.Field("_destroyAfterwards", &Instantiater::_destroyAfterwards);
    t.Field("_destroyAfterSeconds", &Instantiater::_destroyAfterSeconds);
    t.Method("Instantiate", &Instantiater::Instantiate);
}

using namespace Engine;

void Instantiater::Instantiate() {
    if (!_template.IsSet()) return;
    Transform* parent = _parentTransform ? _parentTransform.Get() : LevelScope::SpawnParentOf(this);
    GameObject* copy = Engine::Instantiate(_template, parent);
    if (copy) copy->transform()->SetPosition(transform()->Position());
    if (_destroyAfterwards) Object::Destroy(gameObject(), _destroyAfterSeconds);
}

} // namespace Tallowmere::Game
