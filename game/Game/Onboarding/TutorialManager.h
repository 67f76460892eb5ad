#pragma once

#include "game/Game/Common/MissingReferenceLog.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
class GameObject;
} // namespace Tallowmere::Engine

namespace Tallowmere::Game {

// The release-to-shoot tutorial of the first level: on the _shootCount-th touch of the run the
// "release to shoot" text shows while the finger is down (once), and every release hides it. With
// PromptHitHammer the first release after that also shows "hit the hammer" and slows time to
// kPromptTimeScale, until the next release. Both texts are optional. In the level template.
//
// The slow motion lasts because the player's release handler, which sets the time scale back to 1 after
// a throw, listens before this one: the player subscribes at creation, this component when it starts.
class TutorialManager : public Engine::Component {
public:
    static constexpr float kPromptTimeScale = 0.05f;

    Engine::Ref<Engine::GameObject> releaseToShoot;
    Engine::Ref<Engine::GameObject> shootHammerText;
    // After the first release, prompt for a hammer-on-hammer shot.
    bool PromptHitHammer = false;
    // Touches of the run left until the text shows; it shows on the touch that finds it at 1.
    int _shootCount = 1;
    // The release text has been shown.
    bool tutorialActivated = false;
    // The hit-hammer prompt has run its course.
    bool hammerShot = false;
    // The hit-hammer sequence; it stays set after it ended, so the next release ends the prompt.
    Engine::SequenceHandle shootHammer;

    // Touch down: the release text on the counted touch.
    void ActivateText();
    // Touch up: the release text off; the hit-hammer prompt on, or off for good.
    void DeactivateText();

    void Start() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<TutorialManager>& t);

private:
    Engine::Sequence ShootHammer();
    static void SetShown(const Engine::Ref<Engine::GameObject>& text, bool shown);

    bool m_subscribed = false;
    MissingReferenceLog m_missing;
};

} // namespace Tallowmere::Game
