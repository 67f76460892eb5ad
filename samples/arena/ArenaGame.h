#pragma once
// The arena's flow: the map of arenas comes first (`mapTemplate`, made when the game wakes); choosing an
// open place on it (or Enter for the next one to play) starts that place's fight. In a fight the player appears, then the waves one after
// another, each when the last is cleared (after a short pause); the fight is won when the last wave is
// cleared and lost when the player dies. A win adds the place's experience to the map's level handler
// and wins the place on the map (which opens its neighbours and saves); a loss keeps the map as it was.
// Either way the map comes back after `mapPause`; R fights the same place again at any time. The wave
// caption, the win and lose panels, the player's health bar, the experience line and the elite's bar (an
// enemy whose template is tagged "Boss") are the scene's; everything a fight spawns goes under `level`
// and goes with it.
//
// One per arena scene; the bot and the tests read it through ArenaGame::Current.

#include "samples/arena/ArenaFight.h"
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

namespace Tallowmere::LevelUpSystem {
class ExperienceLabel;
class LevelHandler;
} // namespace Tallowmere::LevelUpSystem

namespace Tallowmere::NodeGraph {
class NodeMapProgress;
class NodeMapView;
class UnlockableNode;
} // namespace Tallowmere::NodeGraph

namespace Tallowmere::Samples {

class ArenaGame : public Engine::Component {
public:
    // OnMap: the map screen is up and no fight is under way.
    enum class State { OnMap, Playing, Won, Lost };

    Engine::TemplateRef<EntityNamespace::Entity> playerTemplate;
    Engine::Vector2 playerStart{0.0f};
    // The waves of a place that has none of its own.
    std::vector<ArenaWave> waves;
    // The map of arenas: a NodeMapProgress on its root and a NodeMapView below it, whose screen is shown
    // between fights. Without one, the game fights its waves at once, over and over.
    Engine::TemplateRef<Engine::GameObject> mapTemplate;
    std::vector<ArenaFight> fights;
    // What a win earns at a place with no fight listed.
    int experience = 100;
    // Seconds between the end of a fight and the map.
    float mapPause = 2.5f;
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
    // Pointed at the map's level handler when the map is made.
    Engine::Ref<LevelUpSystem::ExperienceLabel> experienceLabel;

    static inline Engine::Ref<ArenaGame> Current;

    State GetState() const { return m_state; }
    // The wave under way, from 0; the fight's wave count once all are cleared.
    int WaveIndex() const { return m_wave; }
    int WaveCount() const;
    int EnemiesLeft() const;
    // The living enemies of the wave.
    std::vector<EntityNamespace::Entity*> Enemies() const;
    EntityNamespace::Entity* Player() const { return m_player.Get(); }
    int Runs() const { return m_runs; }

    NodeGraph::NodeMapProgress* MapProgress() const;
    NodeGraph::NodeMapView* MapView() const;
    LevelUpSystem::LevelHandler* Levels() const;
    // The place being fought or last fought; nullptr before the first fight or without a map.
    NodeGraph::UnlockableNode* Place() const;
    // What a win at the place earns.
    int ExperienceOf(const NodeGraph::UnlockableNode* place) const;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Ends this run and starts a new one at the same place.
    void Restart();
    // Starts the fight of an open or won place of the map (what choosing it on the map does); a locked
    // place or one of no map is refused with a warning.
    void Play(NodeGraph::UnlockableNode* place);
    // Ends any fight and shows the map.
    void ShowMap();

    static void Reflect(Engine::TypeBuilder<ArenaGame>& t);

private:
    void MakeMap();
    void ClearLevel();
    void StartRun();
    void SpawnWave(int index);
    void OnEnemyDied(EntityNamespace::Entity* enemy);
    void OnPlayerDied();
    void Finish(State state);
    // The fight of the current place: its own entry, or nullptr for the game's waves and experience.
    const ArenaFight* FightOf(const NodeGraph::UnlockableNode* place) const;
    const std::vector<ArenaWave>& CurrentWaves() const;
    void SetCaption(const std::string& text);
    void ShowEliteBar(bool shown);
    // A bar just bound shows its entity's health at once (it would wait for the first hit otherwise).
    static void Show(EntityNamespace::EntityHealthDisplay* bar, EntityNamespace::Entity* entity);

    State m_state = State::Playing;
    int m_wave = 0;
    int m_runs = 0;
    // Game time at which the next wave comes, or below zero when none is due.
    double m_nextWaveAt = -1.0;
    // Game time at which the map comes back after a fight, or below zero.
    double m_mapAt = -1.0;
    Engine::Ref<Engine::GameObject> m_map;
    Engine::Ref<Engine::GameObject> m_mapScreen;
    Engine::Ref<NodeGraph::NodeMapProgress> m_progress;
    Engine::Ref<NodeGraph::NodeMapView> m_view;
    Engine::Ref<LevelUpSystem::LevelHandler> m_levels;
    Engine::Ref<NodeGraph::UnlockableNode> m_place;
    Engine::Ref<EntityNamespace::Entity> m_player;
    std::vector<Engine::Ref<EntityNamespace::Entity>> m_enemies;
};

} // namespace Tallowmere::Samples
