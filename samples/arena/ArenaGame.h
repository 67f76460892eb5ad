#pragma once
// The arena's flow: the player appears, then the waves one after another, each when the last is cleared
// (after a short pause); the arena is won when the last wave is cleared and lost when the player dies. R
// starts a new run at any time. The wave caption, the win and lose panels, the player's health bar and
// the elite's bar (an enemy whose template is tagged "Boss") are the scene's; everything a run spawns
// goes under `level` and goes with the run.
//
// One per arena scene; the bot and the tests read it through ArenaGame::Current.

#include "samples/arena/ArenaWave.h"

#include "framework/Entity/Entity.h"

#include "engine/content/TemplateRef.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
class CanvasGroup;
class Transform;
class UIText;
} // namespace Tallowmere::Engine

namespace Tallowmere::EntityNamespace {
class EntityHealthDisplay;
}

namespace Tallowmere::Samples {

class ArenaGame : public Engine::Component {
public:
    enum class State { Playing, Won, Lost };

    Engine::TemplateRef<EntityNamespace::Entity> playerTemplate;
    Engine::Vector2 playerStart{0.0f};
    std::vector<ArenaWave> waves;
    // Seconds between a cleared wave and the next one.
    float wavePause = 1.5f;
    // How long a defeated enemy stays (its flash and its number play out).
    float corpseTime = 0.25f;
    Engine::Ref<Engine::Transform> level;
    Engine::Ref<Engine::UIText> waveText;
    Engine::Ref<Engine::GameObject> winPanel;
    Engine::Ref<Engine::GameObject> losePanel;
    Engine::Ref<EntityNamespace::EntityHealthDisplay> playerHealth;
    Engine::Ref<EntityNamespace::EntityHealthDisplay> eliteHealth;
    // Shown (alpha 1) while the elite of a wave lives, hidden (alpha 0) otherwise; the bar stays active so
    // that its texts and fill are kept up to date while hidden.
    Engine::Ref<Engine::CanvasGroup> eliteBar;

    static inline Engine::Ref<ArenaGame> Current;

    State GetState() const { return m_state; }
    // The wave under way, from 0; waves.size() once all are cleared.
    int WaveIndex() const { return m_wave; }
    int EnemiesLeft() const;
    // The living enemies of the wave.
    std::vector<EntityNamespace::Entity*> Enemies() const;
    EntityNamespace::Entity* Player() const { return m_player.Get(); }
    int Runs() const { return m_runs; }

    void Awake() override;
    void Start() override;
    void Update() override;

    // Ends this run and starts a new one.
    void Restart();

    static void Reflect(Engine::TypeBuilder<ArenaGame>& t);

private:
    void StartRun();
    void SpawnWave(int index);
    void OnEnemyDied(EntityNamespace::Entity* enemy);
    void OnPlayerDied();
    void Finish(State state);
    void SetCaption(const std::string& text);
    void ShowEliteBar(bool shown);
    // A bar just bound shows its entity's health at once (it would wait for the first hit otherwise).
    static void Show(EntityNamespace::EntityHealthDisplay* bar, EntityNamespace::Entity* entity);

    State m_state = State::Playing;
    int m_wave = 0;
    int m_runs = 0;
    // Game time at which the next wave comes, or below zero when none is due.
    double m_nextWaveAt = -1.0;
    Engine::Ref<EntityNamespace::Entity> m_player;
    std::vector<Engine::Ref<EntityNamespace::Entity>> m_enemies;
};

} // namespace Tallowmere::Samples
