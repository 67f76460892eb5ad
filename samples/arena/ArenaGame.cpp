#include "samples/arena/ArenaGame.h"

#include "samples/arena/ArenaPickup.h"

#include "framework/Entity/Controllers/EntityHealthDisplay.h"
#include "framework/Entity/Hits/EntityHittable.h"
#include "framework/NodeGraph/LevelUpSystem/ExperienceLabel.h"
#include "framework/NodeGraph/LevelUpSystem/LevelHandler.h"
#include "framework/NodeGraph/Map/NodeMapProgress.h"
#include "framework/NodeGraph/Map/NodeMapView.h"
#include "framework/NodeGraph/UnlockableNode.h"

#include "engine/content/Instantiate.h"
#include "engine/content/TypeBuilder.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

#include <algorithm>

namespace Tallowmere::Samples {

using EntityNamespace::Entity;
using NodeGraph::MapNodeState;
using NodeGraph::UnlockableNode;

void ArenaGame::Reflect(Engine::TypeBuilder<ArenaGame>& t) {
    t.Field("playerTemplate", &ArenaGame::playerTemplate);
    t.Field("playerStart", &ArenaGame::playerStart);
    t.Field("waves", &ArenaGame::waves);
    t.Field("mapTemplate", &ArenaGame::mapTemplate);
    t.Field("fights", &ArenaGame::fights);
    t.Field("experience", &ArenaGame::experience);
    t.Field("mapPause", &ArenaGame::mapPause);
    t.Field("wavePause", &ArenaGame::wavePause);
    t.Field("corpseTime", &ArenaGame::corpseTime);
    t.Field("level", &ArenaGame::level);
    t.Field("waveText", &ArenaGame::waveText);
    t.Field("winPanel", &ArenaGame::winPanel);
    t.Field("losePanel", &ArenaGame::losePanel);
    t.Field("playerHealth", &ArenaGame::playerHealth);
    t.Field("eliteHealth", &ArenaGame::eliteHealth);
    t.Field("eliteBar", &ArenaGame::eliteBar);
    t.Field("experienceLabel", &ArenaGame::experienceLabel);
    t.Method("Restart", &ArenaGame::Restart);
    t.Method("ShowMap", &ArenaGame::ShowMap);
}

void ArenaGame::Awake() {
    Current = this;
    MakeMap();
}

void ArenaGame::Start() {
    if (m_progress)
        ShowMap();
    else
        StartRun();
}

NodeGraph::NodeMapProgress* ArenaGame::MapProgress() const {
    return m_progress.Get();
}

NodeGraph::NodeMapView* ArenaGame::MapView() const {
    return m_view.Get();
}

LevelUpSystem::LevelHandler* ArenaGame::Levels() const {
    return m_levels.Get();
}

UnlockableNode* ArenaGame::Place() const {
    return m_place.Get();
}

void ArenaGame::MakeMap() {
    if (!mapTemplate) return;
    Engine::GameObject* map = Engine::Instantiate(mapTemplate);
    auto* progress = map ? map->GetComponent<NodeGraph::NodeMapProgress>() : nullptr;
    if (!progress) {
        Engine::Log::Error("The arena map has no NodeMapProgress on its root; the arena plays without it", this);
        if (map) Engine::Object::Destroy(map);
        return;
    }
    m_map = map;
    m_progress = progress;
    m_view = map->GetComponentInChildren<NodeGraph::NodeMapView>();
    m_levels = progress->Levels ? progress->Levels.Get() : map->GetComponent<LevelUpSystem::LevelHandler>();
    Engine::Transform* screen = map->transform()->Find("MapScreen");
    m_mapScreen = screen ? screen->gameObject() : (m_view ? m_view->gameObject() : nullptr);
    if (m_view) m_view->OnNodeChosen.Add([this](UnlockableNode* place) { Play(place); }, this);
    if (experienceLabel) experienceLabel->Handler = m_levels.Get();
}

const ArenaFight* ArenaGame::FightOf(const UnlockableNode* place) const {
    if (!place) return nullptr;
    for (const ArenaFight& fight : fights)
        if (fight.place == place->Name()) return &fight;
    return nullptr;
}

const std::vector<ArenaWave>& ArenaGame::CurrentWaves() const {
    const ArenaFight* fight = FightOf(m_place.Get());
    return fight && !fight->waves.empty() ? fight->waves : waves;
}

int ArenaGame::WaveCount() const {
    return static_cast<int>(CurrentWaves().size());
}

int ArenaGame::ExperienceOf(const UnlockableNode* place) const {
    const ArenaFight* fight = FightOf(place);
    return fight ? fight->experience : experience;
}

void ArenaGame::Play(UnlockableNode* place) {
    if (!m_progress || !place) return;
    // StateOf refuses a node of another map; asking for the index first keeps a stray call a warning.
    const bool onMap = std::any_of(m_progress->Nodes.begin(), m_progress->Nodes.end(),
                                   [place](const Engine::Ref<UnlockableNode>& n) { return n.Get() == place; });
    if (!onMap || m_progress->StateOf(place) == MapNodeState::Locked) {
        Engine::Log::Warning(Engine::Text::Format("The arena {0} cannot be played: it is {1}", place->Name(),
                                                  onMap ? "locked" : "not on the map"),
                             this);
        return;
    }
    m_place = place;
    Engine::Log::Info(Engine::Text::Format("The arena {0} begins", place->Name()), this);
    ClearLevel();
    StartRun();
}

void ArenaGame::ShowMap() {
    if (!m_progress) return;
    ClearLevel();
    m_state = State::OnMap;
    m_nextWaveAt = -1.0;
    m_mapAt = -1.0;
    m_enemies.clear();
    m_player = nullptr;
    if (winPanel) winPanel->SetActive(false);
    if (losePanel) losePanel->SetActive(false);
    ShowEliteBar(false);
    SetCaption("Choose an arena");
    if (m_mapScreen) m_mapScreen->SetActive(true);
}

int ArenaGame::EnemiesLeft() const {
    return static_cast<int>(std::count_if(m_enemies.begin(), m_enemies.end(),
                                          [](const Engine::Ref<Entity>& e) { return static_cast<bool>(e); }));
}

std::vector<Entity*> ArenaGame::Enemies() const {
    std::vector<Entity*> alive;
    for (const Engine::Ref<Entity>& e : m_enemies)
        if (e) alive.push_back(e.Get());
    return alive;
}

void ArenaGame::Update() {
    if (Engine::Input::GetKeyDown(Engine::Key::R) && m_state != State::OnMap) {
        Restart();
        return;
    }
    // The keyboard's way to choose: the next place to play.
    if (m_state == State::OnMap && m_progress &&
        (Engine::Input::GetKeyDown(Engine::Key::Return) || Engine::Input::GetKeyDown(Engine::Key::Space))) {
        if (UnlockableNode* next = m_progress->NextToPlay()) Play(next);
        return;
    }
    if (m_mapAt >= 0.0 && Engine::Time::GameTimeExact() >= m_mapAt) {
        ShowMap();
        return;
    }
    if (m_state != State::Playing) return;
    if (m_nextWaveAt >= 0.0 && Engine::Time::GameTimeExact() >= m_nextWaveAt) {
        m_nextWaveAt = -1.0;
        SpawnWave(m_wave);
    }
}

void ArenaGame::Restart() {
    // On the map there is no fight to restart until a place was chosen.
    if (m_progress && !m_place) return;
    Engine::Log::Info("The arena restarts", this);
    ClearLevel();
    StartRun();
}

void ArenaGame::ClearLevel() {
    if (level)
        for (Engine::Transform* child : std::vector<Engine::Transform*>(level->Children()))
            Engine::Object::Destroy(child->gameObject());
    // Loot drops where its enemy fell, outside the level; an orb left over must not heal the next fight.
    if (Engine::World* world = gameObject()->GetWorld())
        for (Engine::GameObject* root : std::vector<Engine::GameObject*>(world->Roots()))
            if (root->GetComponentInChildren<ArenaPickup>()) Engine::Object::Destroy(root);
}

void ArenaGame::StartRun() {
    ++m_runs;
    m_state = State::Playing;
    m_wave = 0;
    m_mapAt = -1.0;
    m_nextWaveAt = -1.0;
    m_enemies.clear();
    if (m_mapScreen) m_mapScreen->SetActive(false);
    if (winPanel) winPanel->SetActive(false);
    if (losePanel) losePanel->SetActive(false);
    ShowEliteBar(false);

    m_player = Engine::Instantiate(
        playerTemplate,
        Engine::InstantiateOptions().Parent(level.Get()).At({playerStart.x, playerStart.y, 0.0f}));
    if (m_player && m_player->EntityHittable) {
        Entity* player = m_player.Get();
        m_player->EntityHittable->OnDeath.Add([this] { OnPlayerDied(); }, this);
        if (playerHealth) {
            playerHealth->SetTargetEntityHittable(player->EntityHittable.Get());
            Show(playerHealth.Get(), player);
        }
    }
    SpawnWave(0);
}

void ArenaGame::SpawnWave(int index) {
    const std::vector<ArenaWave>& fightWaves = CurrentWaves();
    if (index < 0 || index >= static_cast<int>(fightWaves.size())) return;
    const ArenaWave& wave = fightWaves[static_cast<size_t>(index)];
    m_wave = index;
    m_enemies.clear();
    Engine::Log::Info(Engine::Text::Format("Arena wave {0} of {1}", index + 1, fightWaves.size()), this);
    SetCaption(wave.name.empty() ? Engine::Text::Format("Wave {0} of {1}", index + 1, fightWaves.size())
                                 : wave.name);
    for (const ArenaSpawn& spawn : wave.spawns) {
        Entity* enemy = Engine::Instantiate(
            spawn.enemy,
            Engine::InstantiateOptions().Parent(level.Get()).At({spawn.position.x, spawn.position.y, 0.0f}));
        if (!enemy) continue;
        m_enemies.emplace_back(enemy);
        if (enemy->EntityHittable) {
            Engine::Ref<Entity> ref(enemy);
            enemy->EntityHittable->OnDeath.Add([this, ref] { OnEnemyDied(ref.Get()); }, this);
        }
        if (enemy->gameObject()->CompareTag("Boss") && eliteHealth) {
            eliteHealth->SetTargetEntityHittable(enemy->EntityHittable.Get());
            Show(eliteHealth.Get(), enemy);
            ShowEliteBar(true);
        }
    }
}

void ArenaGame::OnEnemyDied(Entity* enemy) {
    if (!enemy || m_state != State::Playing) return;
    std::erase_if(m_enemies, [enemy](const Engine::Ref<Entity>& e) { return !e || e.Get() == enemy; });
    if (eliteHealth && eliteHealth->TargetEntityHittable() == enemy->EntityHittable.Get())
        ShowEliteBar(false);
    // It leaves the searches at once; its object plays out its flash and number first.
    enemy->Terminate();
    Engine::Object::Destroy(enemy->gameObject(), corpseTime);
    if (!m_enemies.empty()) return;
    if (m_wave + 1 >= WaveCount()) {
        m_wave = WaveCount();
        Finish(State::Won);
        return;
    }
    ++m_wave;
    SetCaption("Wave cleared");
    m_nextWaveAt = Engine::Time::GameTimeExact() + wavePause;
}

void ArenaGame::OnPlayerDied() {
    if (m_state != State::Playing) return;
    if (m_player) {
        m_player->Terminate();
        Engine::Object::Destroy(m_player->gameObject(), corpseTime);
    }
    Finish(State::Lost);
}

void ArenaGame::Finish(State state) {
    m_state = state;
    m_nextWaveAt = -1.0;
    Engine::Log::Info(state == State::Won ? "The arena is won" : "The arena is lost", this);
    SetCaption(state == State::Won ? "Arena cleared!" : "Defeated");
    if (state == State::Won && winPanel) winPanel->SetActive(true);
    if (state == State::Lost && losePanel) losePanel->SetActive(true);
    ShowEliteBar(false);
    if (!m_progress || !m_place) return;
    if (state == State::Won) {
        // The experience first, so that the win saves it with the places.
        const int earned = ExperienceOf(m_place.Get());
        if (m_levels) m_levels->AddExperience(earned);
        std::string opened;
        for (UnlockableNode* place : m_progress->Win(m_place.Get()))
            opened += (opened.empty() ? "" : ", ") + place->Name();
        Engine::Log::Info(Engine::Text::Format("Arena {0} won for {1} XP; it opens {2}", m_place->Name(), earned,
                                               opened.empty() ? std::string("nothing new") : opened),
                          this);
    }
    m_mapAt = Engine::Time::GameTimeExact() + mapPause;
}

void ArenaGame::ShowEliteBar(bool shown) {
    if (eliteBar) eliteBar->SetAlpha(shown ? 1.0f : 0.0f);
}

void ArenaGame::SetCaption(const std::string& text) {
    if (waveText) waveText->text = text;
}

void ArenaGame::Show(EntityNamespace::EntityHealthDisplay* bar, Entity* entity) {
    if (!bar || !entity) return;
    const EntityNamespace::EntityData& data = entity->EntityData;
    if (bar->_healthFillImage) bar->_healthFillImage->SetFillAmount(data.HealthRatio());
    if (bar->_healthText)
        bar->_healthText->text =
            bar->GetHealthText(Engine::Text::ToText(data.Health()), Engine::Text::ToText(data.HealthMax));
}

} // namespace Tallowmere::Samples
