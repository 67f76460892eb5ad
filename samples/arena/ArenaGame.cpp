#include "samples/arena/ArenaGame.h"

#include "framework/Entity/Controllers/EntityHealthDisplay.h"
#include "framework/Entity/Hits/EntityHittable.h"

#include "engine/content/Instantiate.h"
#include "engine/content/TypeBuilder.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

#include <algorithm>

namespace Tallowmere::Samples {

using EntityNamespace::Entity;

void ArenaGame::Reflect(Engine::TypeBuilder<ArenaGame>& t) {
    t.Field("playerTemplate", &ArenaGame::playerTemplate);
    t.Field("playerStart", &ArenaGame::playerStart);
    t.Field("waves", &ArenaGame::waves);
    t.Field("wavePause", &ArenaGame::wavePause);
    t.Field("corpseTime", &ArenaGame::corpseTime);
    t.Field("level", &ArenaGame::level);
    t.Field("waveText", &ArenaGame::waveText);
    t.Field("winPanel", &ArenaGame::winPanel);
    t.Field("losePanel", &ArenaGame::losePanel);
    t.Field("playerHealth", &ArenaGame::playerHealth);
    t.Field("eliteHealth", &ArenaGame::eliteHealth);
    t.Field("eliteBar", &ArenaGame::eliteBar);
    t.Method("Restart", &ArenaGame::Restart);
}

void ArenaGame::Awake() {
    Current = this;
}

void ArenaGame::Start() {
    StartRun();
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
    if (Engine::Input::GetKeyDown(Engine::Key::R)) {
        Restart();
        return;
    }
    if (m_state != State::Playing) return;
    if (m_nextWaveAt >= 0.0 && Engine::Time::GameTimeExact() >= m_nextWaveAt) {
        m_nextWaveAt = -1.0;
        SpawnWave(m_wave);
    }
}

void ArenaGame::Restart() {
    Engine::Log::Info("The arena restarts", this);
    if (level)
        for (Engine::Transform* child : std::vector<Engine::Transform*>(level->Children()))
            Engine::Object::Destroy(child->gameObject());
    StartRun();
}

void ArenaGame::StartRun() {
    ++m_runs;
    m_state = State::Playing;
    m_wave = 0;
    m_enemies.clear();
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
    if (index < 0 || index >= static_cast<int>(waves.size())) return;
    const ArenaWave& wave = waves[static_cast<size_t>(index)];
    m_wave = index;
    m_enemies.clear();
    Engine::Log::Info(Engine::Text::Format("Arena wave {0} of {1}", index + 1, waves.size()), this);
    SetCaption(wave.name.empty() ? Engine::Text::Format("Wave {0} of {1}", index + 1, waves.size())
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
    if (m_wave + 1 >= static_cast<int>(waves.size())) {
        m_wave = static_cast<int>(waves.size());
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
