#pragma once

#include "game/Game/Common/MissingReferenceLog.h"

#include "framework/Core/LevelBehaviour.h"

#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
class GameObject;
} // namespace Tallowmere::Engine

namespace Tallowmere::Game {

class ObjectTracker;
class Player;
class ToggleOnboardingObject;

// Teaches the hammer-on-hammer shot. It counts the hammers in TargetPlayer's hands from its throws and
// catches; once exactly one has been in the air for TimeBeforePrompt seconds of game time it slows time
// to kPromptTimeScale, points _arrow at the hammer in flight and shows _toggleUI. The second throw (none
// in hand) or a catch (both in hand) hides the prompt and lets time run at 1 again. The first
// hammer-on-hammer explosion, or the decision of the level, completes it: it stays silent for the rest of
// the level. In the level template of a tutorial level.
class HammerShotOnboarding : public Core::LevelBehaviour {
public:
    static constexpr float kPromptTimeScale = 0.05f;

    // Whose hammers are counted.
    Engine::Ref<Player> TargetPlayer;
    // The prompt.
    Engine::Ref<ToggleOnboardingObject> _toggleUI;
    // The arrow that follows the flying hammer.
    Engine::Ref<ObjectTracker> _arrow;
    // Seconds of game time with exactly one hammer in the air before the prompt.
    float TimeBeforePrompt = 0.5f;
    // The hammer thrown last.
    Engine::Ref<Engine::GameObject> _targetHammer;
    // Hammers in hand; the player starts with two.
    int _hammersCount = 2;
    // The onboarding is over for this level.
    bool _tutorialComplete = false;
    // The prompt is showing.
    bool _tutorialActive = false;
    // Game time with exactly one hammer in hand.
    float _timer = 0.0f;

    // On any hammer-on-hammer explosion (and at before level finished): complete, prompt hidden.
    void CompleteTutorial();
    void OnHammerThrown(Engine::GameObject* hammer);
    void OnHammerCaught();

    // The hammer the arrow points at: the one thrown last while it is still out of its hand, else one of
    // the player's hammers that is; null when every hammer is in hand.
    Engine::GameObject* HammerInFlight() const;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnBeforeLevelFinished() override;

    static void Reflect(Engine::TypeBuilder<HammerShotOnboarding>& t);

private:
    void ShowPrompt();
    void HidePrompt();

    // The player whose events were subscribed at creation, so that the same ones are removed.
    Engine::Ref<Player> m_subscribedPlayer;
    MissingReferenceLog m_missing;
};

} // namespace Tallowmere::Game
