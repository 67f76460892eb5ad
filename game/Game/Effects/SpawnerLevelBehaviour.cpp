#include "game/Game/Effects/SpawnerLevelBehaviour.h"

#include "game/Game/Flow/LevelScope.h"

#include "engine/content/Instantiate.h"
#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Tallowmere::Game {

void SpawnerLevelBehaviour::Reflect(Engine::TypeBuilder<SpawnerLevelBehaviour>& t) {
    t.Field("_spawnFrequency", &SpawnerLevelBehaviour::_spawnFrequency);
    t.Field("_spawnTemplate", &SpawnerLevelBehaviour::_spawnTemplate);
    t.Method("Spawn", &SpawnerLevelBehaviour::Spawn);
}

using namespace Engine;

void SpawnerLevelBehaviour::OnLevelStarted() {
    LevelBehaviour::OnLevelStarted();
    _startTimer = true;
}

void SpawnerLevelBehaviour::Update() {
    if (!_startTimer) return;
    _timer += Time::DeltaTime();
    if (_timer > _spawnFrequency) {
        _timer = 0.0f;
        Spawn();
    }
}

void SpawnerLevelBehaviour::Spawn() {
    if (!_spawnTemplate.IsSet()) return;
    GameObject* copy = Engine::Instantiate(_spawnTemplate, LevelScope::SpawnParentOf(this));
    if (copy) copy->transform()->SetPosition(transform()->Position());
}

} // namespace Tallowmere::Game
