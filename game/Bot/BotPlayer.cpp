#include "game/Bot/BotPlayer.h"

#include "game/Game/Common/PointerOverUI.h"
#include "game/Game/Enemies/BossScript.h"
#include "game/Game/Enemies/Enemy.h"
#include "game/Game/Enemies/EnemyOnShoulder.h"
#include "game/Game/Enemies/ProjectileEnemy.h"
#include "game/Game/Flow/GameManager.h"
#include "game/Game/Hammer/Hammer.h"
#include "game/Game/Hammer/HammerThrower.h"
#include "game/Game/Hammer/Player.h"
#include "game/Game/Hammer/TargetIndicatorController.h"

#include "framework/Core/LevelManager.h"
#include "framework/Core/PlayerPose.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/VectorMath.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/InputEvent.h"
#include "engine/platform/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

namespace Tallowmere::Game {

using namespace Engine;

namespace {

// Where the bot aims on a character: about chest height above its root.
constexpr float kChestHeight = 1.0f;
// About how fast a thrown hammer flies, to lead a moving target.
constexpr float kHammerSpeed = 30.0f;

bool IsStandingOrRunning(GameObject* enemy) {
    // A defeated enemy falls as a ragdoll; only those still on their feet are targets.
    if (!enemy || !enemy->IsActiveInHierarchy() || enemy->IsDestroyRequested()) return false;
    if (auto* e = enemy->GetComponent<Enemy>()) return !e->IsDead();
    if (auto* boss = enemy->GetComponent<BossScript>()) return !boss->IsDead();
    if (auto* rider = enemy->GetComponent<EnemyOnShoulder>()) return !rider->dead;
    return true;
}

// Things tagged "Enemy" that are not characters: what throwers throw.
bool IsProjectile(GameObject* object) {
    return !object->GetComponent<Enemy>() && !object->GetComponent<BossScript>() &&
           !object->GetComponent<EnemyOnShoulder>();
}

} // namespace

BotPlayer::BotPlayer(World& world, BotSkill skill, uint32_t seed)
    : m_world(world), m_skill(skill), m_random(seed ^ 0x9e3779b9u) {}

std::optional<BotSkill> BotPlayer::SkillNamed(std::string_view name) {
    if (name == "perfect") return BotSkill::Perfect;
    if (name == "human") return BotSkill::Human;
    return std::nullopt;
}

std::string_view BotPlayer::SkillName(BotSkill skill) {
    return skill == BotSkill::Human ? "human" : "perfect";
}

float BotPlayer::Uniform() {
    // From the raw bits, so that every standard library draws the same numbers.
    return static_cast<float>(m_random() >> 8) * (1.0f / 16777216.0f);
}

float BotPlayer::Normal() {
    // Box-Muller; 1 - u keeps the logarithm away from 0.
    const float u = 1.0f - Uniform();
    const float v = Uniform();
    return std::sqrt(-2.0f * std::log(u)) * std::cos(6.2831853f * v);
}

std::vector<Player*> BotPlayer::Players() const {
    // Looked up once per level: a search by tag walks every object of the world.
    if (m_playersOf != m_levelSerial) {
        m_players.clear();
        for (GameObject* object : GameObject::FindAllWithTag("Player"))
            if (auto* player = object->GetComponent<Player>()) m_players.emplace_back(player);
        m_playersOf = m_levelSerial;
    }
    std::vector<Player*> live;
    for (const Ref<Player>& player : m_players)
        if (player) live.push_back(player.Get());
    return live;
}

std::optional<Vector2> BotPlayer::TouchPointFor(const Vector3& world) const {
    Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    Vector3 screen = camera->WorldToScreenPoint(world);
    if (!(screen.z > 0.0f)) return std::nullopt;
    Vector2 touch = Vector2(screen.x, screen.y) - TargetIndicatorController::staticOffset;
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    if (touch.x < 1.0f || touch.y < 1.0f || touch.x > w - 1.0f || touch.y > h - 1.0f) return std::nullopt;
    return touch;
}

std::optional<BotPlayer::Aim> BotPlayer::ChooseAim() const {
    const Vector3 player = Core::PlayerPose::Position;
    std::vector<GameObject*> enemies;
    for (GameObject* enemy : GameObject::FindAllWithTag("Enemy"))
        if (IsStandingOrRunning(enemy)) enemies.push_back(enemy);
    if (enemies.empty()) return std::nullopt;

    // A hammer flying among enemies: a second hammer thrown onto it makes a blast (and the throw is
    // stronger and homes).
    for (Player* p : Players()) {
        for (const Ref<HammerThrower>& thrower : p->hammerThrowers) {
            if (!thrower || !thrower->HasThrown()) continue;
            Hammer* hammer = thrower->HammerScript();
            if (!hammer) continue;
            Vector3 at = hammer->transform()->Position();
            int near = 0;
            for (GameObject* enemy : enemies)
                if (Vec::Distance(enemy->transform()->Position(), at) < blastRadius) ++near;
            if (near >= 2 && TouchPointFor(at)) return Aim{at, true};
        }
    }

    // A projectile close by and coming in: knock it out of the air, aiming where it will be.
    GameObject* incoming = nullptr;
    float incomingDistance = projectileGuardDistance;
    for (GameObject* enemy : enemies) {
        if (!IsProjectile(enemy)) continue;
        auto* body = enemy->GetComponent<Rigidbody>();
        const Vector3 toPlayer = player - enemy->transform()->Position();
        const float d = Vec::Magnitude(toPlayer);
        if (!body || d >= incomingDistance || Vec::Dot(body->Velocity(), toPlayer) <= 0.0f) continue;
        incoming = enemy;
        incomingDistance = d;
    }
    if (incoming) {
        const Vector3 at =
            incoming->transform()->Position() +
            incoming->GetComponent<Rigidbody>()->Velocity() * (incomingDistance / kHammerSpeed);
        if (TouchPointFor(at)) return Aim{at, false};
    }

    // The nearest character, throwers first, led by where it will be when the hammer gets there; one that a
    // hammer already on its way will hit comes after the others.
    GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    bool bestClaimed = true;
    for (GameObject* enemy : enemies) {
        if (IsProjectile(enemy)) continue;
        Vector3 chest = enemy->transform()->Position() + Vector3(0.0f, kChestHeight, 0.0f);
        if (!TouchPointFor(chest)) continue;
        float d = Vec::Magnitude(enemy->transform()->Position() - player);
        // A thrower hurts from afar: it goes first unless something else is much closer.
        if (enemy->GetComponent<ProjectileEnemy>()) d *= throwerWeight;
        const bool claimed = IsClaimed(enemy);
        if (claimed > bestClaimed || (claimed == bestClaimed && d >= bestDistance)) continue;
        bestDistance = d;
        best = enemy;
        bestClaimed = claimed;
    }
    if (!best) return std::nullopt;
    Vector3 at = best->transform()->Position() + Vector3(0.0f, kChestHeight, 0.0f);
    if (auto* body = best->GetComponent<Rigidbody>(); body && !body->IsKinematic())
        at += body->Velocity() * (Vec::Distance(at, player) / kHammerSpeed);
    if (!TouchPointFor(at)) at = best->transform()->Position() + Vector3(0.0f, kChestHeight, 0.0f);
    return Aim{at, false, best};
}

bool BotPlayer::IsClaimed(GameObject* enemy) const {
    const float now = Time::GameTime();
    for (const Claim& claim : m_claims)
        if (claim.target.Get() == enemy && claim.until > now) return true;
    return false;
}

void BotPlayer::ClaimTarget(const Aim& aim) {
    const float now = Time::GameTime();
    std::erase_if(m_claims, [now](const Claim& claim) { return !claim.target || claim.until <= now; });
    if (!aim.target) return;
    // Until the hammer has had time to get there, and a moment more.
    const float flight = Vec::Distance(aim.world, Core::PlayerPose::Position) / kHammerSpeed;
    m_claims.push_back(Claim{aim.target, now + flight + claimSlack});
}

std::optional<BotPlayer::Aim> BotPlayer::ChooseHumanAim() const {
    const Vector3 player = Core::PlayerPose::Position;
    std::vector<GameObject*> enemies;
    for (GameObject* enemy : GameObject::FindAllWithTag("Enemy"))
        if (IsStandingOrRunning(enemy)) enemies.push_back(enemy);
    if (enemies.empty()) return std::nullopt;

    // A hammer that has about come to rest among enemies is an easy hammer-on-hammer shot; one still in
    // flight is gone by the time a person's throw gets there.
    for (Player* p : Players()) {
        for (const Ref<HammerThrower>& thrower : p->hammerThrowers) {
            if (!thrower || !thrower->HasThrown() || thrower->IsRetrieving()) continue;
            Hammer* hammer = thrower->HammerScript();
            Rigidbody* body = hammer ? hammer->GetRB() : nullptr;
            if (!body || Vec::Magnitude(body->Velocity()) > humanRestingHammerSpeed) continue;
            const Vector3 at = hammer->transform()->Position();
            int near = 0;
            for (GameObject* enemy : enemies)
                if (Vec::Distance(enemy->transform()->Position(), at) < blastRadius) ++near;
            if (near >= 2 && TouchPointFor(at)) return Aim{at, true};
        }
    }

    // The nearest threat: an axe about to arrive, else the nearest character (a thrower showing its tell
    // counts nearer), aimed where it is now.
    GameObject* best = nullptr;
    Vector3 bestAt{0.0f};
    float bestDistance = std::numeric_limits<float>::infinity();
    for (GameObject* enemy : enemies) {
        const bool projectile = IsProjectile(enemy);
        const Vector3 at =
            enemy->transform()->Position() + (projectile ? Vector3(0.0f) : Vector3(0.0f, kChestHeight, 0.0f));
        float d = Vec::Magnitude(enemy->transform()->Position() - player);
        if (projectile) {
            auto* body = enemy->GetComponent<Rigidbody>();
            if (!body || d >= humanProjectileDistance || Vec::Dot(body->Velocity(), player - at) <= 0.0f)
                continue;
            // An axe this close comes before any character.
            d = 0.0f;
        } else if (auto* thrower = enemy->GetComponent<ProjectileEnemy>(); thrower && thrower->IsTelling()) {
            // The tell is there to be seen: a thrower about to throw looks as near as half its distance.
            d *= humanTellWeight;
        }
        if (d >= bestDistance || !TouchPointFor(at)) continue;
        bestDistance = d;
        best = enemy;
        bestAt = at;
    }
    if (!best) return std::nullopt;
    return Aim{bestAt, false};
}

bool BotPlayer::HasFreeThrower() const {
    for (Player* p : Players())
        for (const Ref<HammerThrower>& thrower : p->hammerThrowers)
            if (thrower && !thrower->HasThrown()) return true;
    return false;
}

void BotPlayer::Push(TouchStep step, const Vector2& screen) {
    // Through the input feed when there is one, so that a recording keeps the bot's touches and
    // replays them; else straight into the engine input (tests).
    if (auto* feed = m_world.GetModule<InputFeed>()) {
        InputEvent event;
        event.kind = step == TouchStep::Down   ? InputEvent::Kind::TouchDown
                     : step == TouchStep::Move ? InputEvent::Kind::TouchMove
                                               : InputEvent::Kind::TouchUp;
        event.id = kFingerId;
        event.position = screen;
        event.hasPosition = true;
        feed->Queue(event);
        return;
    }
    Input& input = m_world.GetInput();
    switch (step) {
    case TouchStep::Down:
        input.PushFingerDown(kFinger, screen);
        break;
    case TouchStep::Move:
        input.PushFingerMove(kFinger, screen);
        break;
    case TouchStep::Up:
        input.PushFingerUp(kFinger, screen);
        break;
    }
}

void BotPlayer::Tap(const Vector2& screen) {
    Push(TouchStep::Down, screen);
    m_phase = Phase::TapRelease;
    m_lastPoint = screen;
    ++m_taps;
}

bool BotPlayer::TapButton(const char* name) {
    for (GameObject* root : m_world.Roots()) {
        std::vector<Button*> buttons;
        root->GetComponentsInChildren<Button>(buttons);
        for (Button* button : buttons) {
            if (!button->IsActiveAndEnabled() || !button->Interactable()) continue;
            if (button->Name().find(name) == std::string::npos) continue;
            auto* rect = button->GetComponent<RectTransform>();
            if (!rect) continue;
            Vector3 corners[4];
            rect->GetWorldCorners(corners);
            Vector2 centre = (Vector2(corners[0]) + Vector2(corners[2])) * 0.5f;
            Tap(centre);
            return true;
        }
    }
    return false;
}

void BotPlayer::BeginGesture(const Vector2& screen, float now) {
    m_lastPoint = screen;
    Push(TouchStep::Down, screen);
    m_phase = Phase::Holding;
    m_heldFrames = 0;
    m_releaseAt = now + humanHoldTime * (0.8f + 0.4f * Uniform());
    ++m_gestures;
}

void BotPlayer::NoteRunTime(GameStates state, float now) {
    if (state == GameStates::InRun && m_lastState != GameStates::InRun) {
        m_runStart = now;
        Core::LevelManager* levels = Core::LevelManager::I.Get();
        const int level = levels ? levels->CurrentLevelIndex() : -1;
        int group = 0;
        int groups = 0;
        if (levels) {
            int first = 0;
            groups = static_cast<int>(levels->LevelGroups.size());
            for (int g = 0; g < groups; ++g) {
                const int count = levels->LevelGroups[static_cast<size_t>(g)].LevelCount();
                if (level >= first && level < first + count) group = g;
                first += count;
            }
        }
        char line[160];
        std::snprintf(line, sizeof line, "Bot (%s): level %d of %d, group %d of %d, starts",
                      SkillName(m_skill).data(), level + 1, levels ? levels->TotalLevelCount() : 0, group + 1,
                      groups);
        Log::Info(line);
    }
    if (state == GameStates::RunEnding && m_lastState == GameStates::InRun) {
        const int level = Core::LevelManager::I ? Core::LevelManager::I->CurrentLevelIndex() : -1;
        char line[160];
        std::snprintf(line, sizeof line, "Bot: the run of level %d was decided after %.2f s, %d throws",
                      level + 1, now - m_runStart, m_gestures - m_gesturesAtStart);
        Log::Info(line);
    }
    if (state == GameStates::InRun && m_lastState != GameStates::InRun) m_gesturesAtStart = m_gestures;
    m_lastState = state;
}

void BotPlayer::ReadInput(World& world) {
    (void)world;
    const float now = Time::UnscaledTime();

    switch (m_phase) {
    case Phase::Holding: {
        ++m_heldFrames;
        if (m_skill == BotSkill::Human) {
            // A person's finger stays where it landed; the aim is where it was put.
            if (now >= m_releaseAt) {
                Push(TouchStep::Up, m_lastPoint);
                m_phase = Phase::Resting;
                m_restUntil = now + pause;
            }
            return;
        }
        std::optional<Vector2> point = TouchPointFor(m_aimWorld);
        if (m_heldFrames >= holdFrames) {
            Push(TouchStep::Up, point.value_or(m_lastPoint));
            m_phase = Phase::Resting;
            m_restUntil = now + pause;
        } else if (point) {
            Push(TouchStep::Move, *point);
            m_lastPoint = *point;
        }
        return;
    }
    case Phase::TapRelease:
        Push(TouchStep::Up, m_lastPoint);
        m_phase = Phase::Resting;
        m_restUntil = now + pause;
        return;
    case Phase::Resting:
        if (now < m_restUntil) return;
        m_phase = Phase::Idle;
        break;
    case Phase::Reacting: {
        if (now < m_actAt) return;
        m_phase = Phase::Idle;
        // The decision stands, wherever the target has gone meanwhile; only a run that ended or a hammer
        // that is no longer in a hand (a touch would call them back) calls it off.
        GameManager* game = GameManager::Current();
        if (!game || game->GameState() != GameStates::InRun || game->IsLevelChangePending() ||
            !HasFreeThrower() || PointerOverUI::At(m_plannedPoint))
            break;
        BeginGesture(m_plannedPoint, now);
        return;
    }
    case Phase::Idle:
        break;
    }

    GameManager* manager = GameManager::Current();
    if (!manager) return;
    NoteRunTime(manager->GameState(), now);
    if (manager->IsLevelChangePending()) return;
    GameObject* level = Core::LevelManager::I ? Core::LevelManager::I->CurrentLevel() : nullptr;
    if (level != m_level.Get()) {
        m_level = level;
        ++m_levelSerial;
        m_levelSince = now;
    }
    if (now - m_levelSince < settleTime) return;

    switch (manager->GameState()) {
    case GameStates::Initialized: {
        // Away from the start screen's buttons: the lower middle of the screen, else anywhere free.
        const float w = static_cast<float>(Screen::Width());
        const float h = static_cast<float>(Screen::Height());
        for (Vector2 candidate :
             {Vector2(w * 0.5f, h * 0.3f), Vector2(w * 0.5f, h * 0.5f), Vector2(w * 0.2f, h * 0.2f)}) {
            if (!PointerOverUI::At(candidate)) {
                Tap(candidate);
                return;
            }
        }
        return;
    }
    case GameStates::InRun: {
        if (!HasFreeThrower()) return; // a touch now would call every hammer back
        if (m_skill == BotSkill::Human) {
            std::optional<Aim> aim = ChooseHumanAim();
            if (!aim) return;
            std::optional<Vector2> point = TouchPointFor(aim->world);
            if (!point) return;
            const float h = static_cast<float>(Screen::Height());
            const float w = static_cast<float>(Screen::Width());
            Vector2 landed = *point + Vector2(Normal(), Normal()) * (aimError * h);
            landed = Vector2(std::clamp(landed.x, 1.0f, w - 1.0f), std::clamp(landed.y, 1.0f, h - 1.0f));
            m_plannedPoint = landed;
            m_aimWorld = aim->world;
            const float reaction = std::clamp(reactionTime + reactionSpread * Normal(), 0.12f, 0.5f);
            m_actAt = now + reaction;
            m_phase = Phase::Reacting;
            return;
        }
        std::optional<Aim> aim = ChooseAim();
        if (!aim) return;
        std::optional<Vector2> point = TouchPointFor(aim->world);
        if (!point || PointerOverUI::At(*point)) return;
        m_aimWorld = aim->world;
        ClaimTarget(*aim);
        BeginGesture(*point, now);
        return;
    }
    case GameStates::RunEnding:
        // Once the result is shown (time stands still), go on: the next level after a win, again after a
        // loss.
        // The search walks the whole scene; a person takes a moment to find the button too.
        if (Time::TimeScale() == 0.0f && ++m_resultFrames % 8 == 0 && !TapButton("Next")) TapButton("Retry");
        return;
    }
}

} // namespace Tallowmere::Game
