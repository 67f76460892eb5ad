#include "game/Game/Screens/UIPauser.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Time.h"
#include "engine/platform/AudioSystem.h"

namespace Tallowmere::Game {

void UIPauser::Reflect(Engine::TypeBuilder<UIPauser>& t) {
    t.Method("Pause", &UIPauser::Pause);
    t.Method("Unpause", &UIPauser::Unpause);
}

using namespace Engine;

void UIPauser::Pause() {
    if (m_paused) return;
    m_paused = true;
    m_savedTimeScale = Time::TimeScale();
    m_savedMuted = AudioSystem::IsMuted();
    Time::SetTimeScale(0.0f);
    AudioSystem::SetMuted(true);
}

void UIPauser::Unpause() {
    if (!m_paused) return;
    m_paused = false;
    Time::SetTimeScale(m_savedTimeScale);
    AudioSystem::SetMuted(m_savedMuted);
}

void UIPauser::LateUpdate() {
    if (!m_paused) return;
    // Someone else changed the time scale while paused (a level was closed, slow motion ended): that is
    // the scale to come back to, and the game stays paused meanwhile.
    const float scale = Time::TimeScale();
    if (scale != 0.0f) {
        m_savedTimeScale = scale;
        Time::SetTimeScale(0.0f);
    }
}

void UIPauser::OnDestroy() {
    Unpause();
}

} // namespace Tallowmere::Game
