#pragma once

#include "framework/Core/LevelBehaviour.h"

#include "engine/content/TemplateRef.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Game {

// Spawns its template at its own position every _spawnFrequency seconds of game time from the moment
// the level starts, for the rest of the level whatever the run state; the copies are parented to the
// level the spawner lies in, so that none is left in the next level by a change's fade-out. A frame
// longer than the period spawns once and starts the count again from 0.
class SpawnerLevelBehaviour final : public Core::LevelBehaviour {
public:
    float _spawnFrequency = 1.0f;
    Engine::TemplateRef<> _spawnTemplate;
    // Seconds counted since the last spawn.
    float _timer = 0.0f;
    bool _startTimer = false;

    void OnLevelStarted() override;
    void Update() override;
    // One copy of the template under the spawner's level at this object's position.
    void Spawn();

    static void Reflect(Engine::TypeBuilder<SpawnerLevelBehaviour>& t);
};

} // namespace Tallowmere::Game
