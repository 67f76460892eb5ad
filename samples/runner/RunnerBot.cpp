#include "samples/runner/RunnerBot.h"

#include "samples/runner/RunnerGameManager.h"
#include "samples/runner/RunnerHazard.h"
#include "samples/runner/RunnerLevel.h"

#include "framework/Core/LevelManager.h"
#include "framework/Player/PlayerMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/InputEvent.h"
#include "engine/platform/InputFeed.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Tallowmere::Samples::Runner {

using namespace Engine;

RunnerBot::RunnerBot(World& world) : m_world(world) {}

void RunnerBot::Push(bool down, const Vector2& screen) {
    // Through the input feed when there is one, so that a recording keeps the bot's touches; else
    // straight into the engine input (tests).
    if (auto* feed = m_world.GetModule<InputFeed>()) {
        InputEvent event;
        event.kind = down ? InputEvent::Kind::TouchDown : InputEvent::Kind::TouchUp;
        event.id = kFingerId;
        event.position = screen;
        event.hasPosition = true;
        feed->Queue(event);
        return;
    }
    if (down) {
        m_world.GetInput().PushFingerDown(kFinger, screen);
    } else {
        m_world.GetInput().PushFingerUp(kFinger, screen);
    }
}

void RunnerBot::Tap(const Vector2& screen) {
    Push(true, screen);
    m_lastPoint = screen;
    m_released = false;
    ++m_taps;
}

void RunnerBot::PressButton(Button which) {
    const char* name = which == Button::Next ? "Next" : "Retry";
    for (GameObject* root : m_world.Roots()) {
        std::vector<Engine::Button*> buttons;
        root->GetComponentsInChildren<Engine::Button>(buttons);
        for (Engine::Button* button : buttons) {
            if (!button->IsActiveAndEnabled() || !button->Interactable()) continue;
            if (button->Name().find(name) == std::string::npos) continue;
            auto* rect = button->GetComponent<RectTransform>();
            if (!rect) continue;
            Vector3 corners[4];
            rect->GetWorldCorners(corners);
            Tap((Vector2(corners[0]) + Vector2(corners[2])) * 0.5f);
            return;
        }
    }
}

void RunnerBot::Rescan() {
    m_hazards.clear();
    m_jumped.clear();
    if (!m_level) return;
    for (RunnerHazard* hazard : m_level->GetComponentsInChildren<RunnerHazard>()) {
        m_hazards.emplace_back(hazard);
        m_jumped.push_back(false);
    }
}

void RunnerBot::JumpIfNeeded() {
    Player::PlayerMovement* movement = Player::PlayerMovement::I.Get();
    if (!movement || !movement->_isGrounded || !movement->_boxCollider) return;
    const float front = movement->_boxCollider->WorldBounds().Max().z;
    for (size_t i = 0; i < m_hazards.size(); ++i) {
        if (m_jumped[i] || !m_hazards[i]) continue;
        const float ahead = m_hazards[i]->transform()->Position().z - front;
        const float nearest = m_hazards[i]->isObstacle ? obstacleDistanceMin : gapDistanceMin;
        if (ahead < nearest || ahead > jumpDistance) continue;
        m_jumped[i] = true;
        Tap(Vector2(static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) * 0.4f));
        ++m_jumps;
        return;
    }
}

void RunnerBot::ReadInput(World&) {
    // A tap is one frame down, the next frame up.
    if (!m_released) {
        Push(false, m_lastPoint);
        m_released = true;
        return;
    }
    RunnerGameManager* manager = RunnerGameManager::Current();
    if (!manager || manager->IsLevelChangePending()) return;
    const float now = Time::UnscaledTime();
    GameObject* level = Core::LevelManager::I ? Core::LevelManager::I->CurrentLevel() : nullptr;
    if (level != m_level.Get()) {
        m_level = level;
        m_levelSince = now;
        m_resultSince = -1.0f;
        Rescan();
    }

    switch (manager->CurrentRunState()) {
    case Core::RunState::Initialized:
        if (now - m_levelSince >= settleTime)
            Tap(Vector2(static_cast<float>(Screen::Width()) * 0.5f,
                        static_cast<float>(Screen::Height()) * 0.4f));
        return;
    case Core::RunState::InRun:
        JumpIfNeeded();
        return;
    case Core::RunState::RunEnding:
        if (manager->IsLevelEnding()) return;
        if (m_resultSince < 0.0f) m_resultSince = now;
        if (now - m_resultSince >= resultPause) {
            PressButton(manager->LastRunWon() ? Button::Next : Button::Retry);
            m_resultSince = now;
        }
        return;
    }
}

} // namespace Tallowmere::Samples::Runner
