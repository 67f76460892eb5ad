#pragma once

#include "framework/Core/LevelBehaviour.h"

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/platform/Haptics.h"

#include <string>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
class AudioSource;
class UIImage;
class UIText;
} // namespace Tallowmere::Engine

namespace Tallowmere::CameraSystem {
class CameraShake;
}

namespace Tallowmere::Game {

// What the player feels at the moment a level is decided, so that a loss reads as a loss and a win as a
// win. A loss (Player::OnStruck): the camera shakes, the screen flashes `_lossFlashColor`, `_lossSound`
// and `_lossHaptic` play, and `_causeText` on the lose screen says what happened. A win (the decision
// before the level finishes): `_winSound`, `_winHaptic` and a flash of `_winFlashColor`. The flash fades
// out over `_flashTime` seconds of real time. In the main scene; the lose screen shows the cause line
// three seconds later with the rest of the screen.
class LevelEndFeedback final : public Core::LevelBehaviour {
public:
    Engine::Ref<CameraSystem::CameraShake> _cameraShake;
    float _shakeDuration = 0.35f;
    float _shakeMagnitude = 0.25f;
    // A full-screen image, kept hidden until it flashes.
    Engine::Ref<Engine::UIImage> _flash;
    Engine::Color _lossFlashColor{0.9f, 0.1f, 0.08f, 0.55f};
    Engine::Color _winFlashColor{1.0f, 0.92f, 0.6f, 0.35f};
    float _flashTime = 0.4f;
    Engine::Ref<Engine::AudioSource> _audio;
    std::string _lossSound = "hurt";
    std::string _winSound = "win";
    Engine::HapticKind _lossHaptic = Engine::HapticKind::Failure;
    Engine::HapticKind _winHaptic = Engine::HapticKind::Success;
    Engine::Ref<Engine::UIText> _causeText;

    void Awake() override;
    void OnDestroy() override;
    void OnLevelInitialized() override;
    void OnBeforeLevelFinished() override;

    // The cause line shown last, for tests.
    const std::string& LastCause() const { return m_cause; }

    static void Reflect(Engine::TypeBuilder<LevelEndFeedback>& t);

private:
    void Struck(const std::string& cause);
    void Flash(const Engine::Color& color);
    void Play(const std::string& sound);
    Engine::Sequence FadeFlash(Engine::Color color);

    Engine::SequenceHandle m_flashing;
    std::string m_cause;
};

} // namespace Tallowmere::Game
