#include "samples/arena/ArenaBot.h"

#include "samples/arena/ArenaGame.h"

#include "framework/Entity/Entity.h"
#include "framework/NodeGraph/Map/NodeMapProgress.h"
#include "framework/NodeGraph/Map/NodeMapView.h"

#include "engine/core/VectorMath.h"
#include "engine/core/World.h"
#include "engine/platform/InputEvent.h"
#include "engine/platform/InputFeed.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

#include <cmath>

namespace Tallowmere::Samples {

using Engine::Key;
using Engine::Vector2;

namespace {
constexpr Key kMoveKeys[4] = {Key::W, Key::A, Key::S, Key::D};
// Frames between two presses of the same skill key; a run that has ended waits this long before R.
constexpr uint64_t kConeEvery = 40;
constexpr uint64_t kDashEvery = 90;
constexpr uint64_t kRestartAfter = 120;
// The frame of a run at which the bot opens its aura (skill set 2).
constexpr uint64_t kAuraAt = 30;
// Frames the map is up before the bot chooses (a person looks first; the markers are built by then).
constexpr uint64_t kChooseAfter = 45;
constexpr int kFinger = 0;
} // namespace

void ArenaBot::Push(Key key, bool down) {
    if (auto* feed = m_world.GetModule<Engine::InputFeed>()) {
        Engine::InputEvent event;
        event.kind = down ? Engine::InputEvent::Kind::KeyDown : Engine::InputEvent::Kind::KeyUp;
        event.key = key;
        feed->Queue(event);
        return;
    }
    if (down)
        m_world.GetInput().PushKeyDown(key);
    else
        m_world.GetInput().PushKeyUp(key);
}

void ArenaBot::PushTouch(bool down, Vector2 screen) {
    if (auto* feed = m_world.GetModule<Engine::InputFeed>()) {
        Engine::InputEvent event;
        event.kind = down ? Engine::InputEvent::Kind::TouchDown : Engine::InputEvent::Kind::TouchUp;
        event.id = kFinger;
        event.position = screen;
        event.hasPosition = true;
        feed->Queue(event);
        return;
    }
    if (down)
        m_world.GetInput().PushFingerDown(kFinger, screen);
    else
        m_world.GetInput().PushFingerUp(kFinger, screen);
}

void ArenaBot::TapAt(Vector2 screen) {
    PushTouch(true, screen);
    m_touchHeld = true; // up on the next frame, a tap
    m_touchAt = screen;
}

void ArenaBot::ChooseOnMap(ArenaGame& game) {
    if (++m_mapFrame < kChooseAfter || m_touchHeld) return;
    NodeGraph::NodeMapProgress* progress = game.MapProgress();
    NodeGraph::NodeMapView* view = game.MapView();
    if (!progress || !view) return;
    Engine::UIImage* marker = view->MarkerOf(progress->NextToPlay());
    auto* button = marker ? marker->GetComponent<Engine::Button>() : nullptr;
    auto* rect = marker ? marker->GetComponent<Engine::RectTransform>() : nullptr;
    if (!button || !button->IsActiveAndEnabled() || !button->Interactable() || !rect) return;
    Engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    TapAt((Vector2(corners[0]) + Vector2(corners[2])) * 0.5f);
    // Once more a while later, should the tap have been missed.
    m_mapFrame = 0;
}

void ArenaBot::Hold(Key key, bool held) {
    for (int i = 0; i < 4; ++i) {
        if (kMoveKeys[i] != key || m_held[static_cast<size_t>(i)] == held) continue;
        m_held[static_cast<size_t>(i)] = held;
        Push(key, held);
    }
}

void ArenaBot::Tap(Key key) {
    Push(key, true);
    m_released = key; // up on the next frame, so the press is seen as a key going down
}

void ArenaBot::ReadInput(Engine::World& world) {
    (void)world;
    ++m_frame;
    if (m_released != Key::None) {
        Push(m_released, false);
        m_released = Key::None;
    }
    if (m_touchHeld) {
        PushTouch(false, m_touchAt);
        m_touchHeld = false;
    }
    ArenaGame* game = ArenaGame::Current.Get();
    if (!game) return;
    EntityNamespace::Entity* player = game->Player();
    if (game->GetState() != ArenaGame::State::Playing || !player) {
        for (Key key : kMoveKeys)
            Hold(key, false);
        m_runFrame = 0;
        if (game->GetState() == ArenaGame::State::OnMap) {
            m_endedAt = 0;
            ChooseOnMap(*game);
            return;
        }
        if (m_endedAt == 0) m_endedAt = m_frame;
        if (!game->MapProgress() && m_frame - m_endedAt == kRestartAfter) Tap(Key::R);
        return;
    }
    m_endedAt = 0;
    m_mapFrame = 0;
    if (++m_runFrame == kAuraAt && m_released == Key::None) Tap(Key::Alpha2);

    // Away from every enemy (the nearer, the stronger), back towards the middle near the walls.
    const Vector2 me = player->EntityFW2DPosition();
    Vector2 flee{0.0f};
    float nearest = 1e9f;
    for (EntityNamespace::Entity* enemy : game->Enemies()) {
        const Vector2 away = me - enemy->EntityFW2DPosition();
        const float d = std::max(Engine::Vec::Magnitude(away), 0.01f);
        nearest = std::min(nearest, d);
        if (d < 7.0f) flee += away / (d * d * d);
    }
    Vector2 want = flee * 8.0f;
    if (std::fabs(me.x) > bounds.x * 0.6f) want.x -= me.x * 0.15f;
    if (std::fabs(me.y) > bounds.y * 0.6f) want.y -= me.y * 0.15f;
    // Circle round the middle rather than stand: a still target is an easy one.
    want += Vector2(-me.y, me.x) * 0.02f;

    const float dead = 0.02f;
    Hold(Key::D, want.x > dead);
    Hold(Key::A, want.x < -dead);
    Hold(Key::W, want.y > dead);
    Hold(Key::S, want.y < -dead);

    if (nearest < 2.5f && m_frame - m_lastCone >= kConeEvery && m_released == Key::None) {
        m_lastCone = m_frame;
        Tap(Key::Q);
    } else if (nearest < 1.2f && m_frame - m_lastDash >= kDashEvery && m_released == Key::None) {
        m_lastDash = m_frame;
        Tap(Key::E);
    }
}

} // namespace Tallowmere::Samples
