#include "game/Game/Screens/LevelEndFeedback.h"

#include "game/Game/Flow/GameManager.h"
#include "game/Game/Hammer/Player.h"

#include "framework/CameraSystem/CameraShake.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/AudioSource.h"
#include "engine/platform/SoundBank.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace Tallowmere::Game {

void LevelEndFeedback::Reflect(Engine::TypeBuilder<LevelEndFeedback>& t) {
    t.Field("_cameraShake", &LevelEndFeedback::_cameraShake);
    t.Field("_shakeDuration", &LevelEndFeedback::_shakeDuration);
    t.Field("_shakeMagnitude", &LevelEndFeedback::_shakeMagnitude);
    t.Field("_flash", &LevelEndFeedback::_flash);
    t.Field("_lossFlashColor", &LevelEndFeedback::_lossFlashColor);
    t.Field("_winFlashColor", &LevelEndFeedback::_winFlashColor);
    t.Field("_flashTime", &LevelEndFeedback::_flashTime);
    t.Field("_audio", &LevelEndFeedback::_audio);
    t.Field("_lossSound", &LevelEndFeedback::_lossSound);
    t.Field("_winSound", &LevelEndFeedback::_winSound);
    t.Field("_lossHaptic", &LevelEndFeedback::_lossHaptic);
    t.Field("_winHaptic", &LevelEndFeedback::_winHaptic);
    t.Field("_causeText", &LevelEndFeedback::_causeText);
}

using namespace Engine;

void LevelEndFeedback::Awake() {
    LevelBehaviour::Awake();
    Player::OnStruck.Add(this, &LevelEndFeedback::Struck);
}

void LevelEndFeedback::OnDestroy() {
    Player::OnStruck.Remove(this, &LevelEndFeedback::Struck);
    LevelBehaviour::OnDestroy();
}

void LevelEndFeedback::OnLevelInitialized() {
    LevelBehaviour::OnLevelInitialized();
    StopSequence(m_flashing);
    if (_flash) _flash->gameObject()->SetActive(false);
    m_cause.clear();
    if (_causeText) _causeText->text.clear();
}

void LevelEndFeedback::OnBeforeLevelFinished() {
    LevelBehaviour::OnBeforeLevelFinished();
    GameManager* game = GameManager::Current();
    // A loss has had its moment already, with its cause (Struck comes with the decision).
    if (!game || !game->DecidedSuccess()) return;
    Flash(_winFlashColor);
    Play(_winSound);
    Haptics::Play(_winHaptic);
}

void LevelEndFeedback::Struck(const std::string& cause) {
    m_cause = cause;
    if (_causeText) _causeText->text = cause;
    if (_cameraShake) {
        _cameraShake->Shake(_shakeDuration, _shakeMagnitude);
        _cameraShake->ShakeRotation(_shakeDuration, _cameraShake->rotMagnitude * 2.0f);
    }
    Flash(_lossFlashColor);
    Play(_lossSound);
    Haptics::Play(_lossHaptic);
}

void LevelEndFeedback::Play(const std::string& sound) {
    if (!_audio || sound.empty()) return;
    if (AudioClipPtr clip = SoundBank::Find(sound)) _audio->PlayOneShot(clip);
}

void LevelEndFeedback::Flash(const Color& color) {
    if (!_flash) return;
    StopSequence(m_flashing);
    m_flashing = StartSequence(FadeFlash(color));
}

Sequence LevelEndFeedback::FadeFlash(Color color) {
    Ref<UIImage> image = _flash;
    image->gameObject()->SetActive(true);
    const float from = color.a;
    float t = 0.0f;
    // Real time: the level-end freeze may stop game time before the flash is over.
    while (t < _flashTime && image) {
        color.a = from * (1.0f - t / _flashTime);
        image->color = color;
        co_await WaitFrame{};
        t += Time::UnscaledDeltaTime();
    }
    if (image) image->gameObject()->SetActive(false);
}

} // namespace Tallowmere::Game
